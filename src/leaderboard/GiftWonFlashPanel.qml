// The winner's flash panel: a closed gift box to open, then the options of the prize to claim one of.
// See LBGiftWonFlashPanelUIHandler.h.
import QtQuick
import Kit

Layer {
    components: ["LBGiftWonFlashPanelUIHandler"]

    // One item of an option: its picture beside its amount.
    component Item: Node {
        property int kind: 0
        width: 300
        height: 84
        Picture { x: 24; y: 6; width: 72; sprite: ["common/coin", "common/gem", "common/star", "common/trophy"][parent.kind] }
        Label { name: "Value"; x: 112; y: 18; width: 176; align: Text.AlignLeft; size: Theme.textLarge; header: true; color: Theme.ink }
    }
    // An option's items stand together in the middle of its tile, however many it shows.
    component Option: Control {
        id: option
        property bool chosen: false
        width: 420
        height: 300
        Slab { color: option.chosen ? Theme.gold : Theme.cream }
        Icon { glyph: "check_circle"; size: 48; x: option.width - 64; y: 14; color: Theme.good; visible: option.chosen }
        Node {
            name: "Items"
            anchors.centerIn: parent
            width: items.width
            height: items.height
            Column {
                id: items
                spacing: 8
                Item { name: "0" }
                Item { name: "1" }
                Item { name: "2" }
                Item { name: "3" }
            }
        }
    }

    Popup {
        name: "AnimatedGiftBoxPanel"
        property bool open: false
        property bool snl: false

        Label { name: "GiftWinnerMsg"; term: "_1st_Winner"; anchors.horizontalCenter: parent.horizontalCenter; y: 120; width: 1200; size: Theme.textTitle; header: true; raised: true; color: Theme.gold; property bool headline: true }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 230
            width: 520
            sprite: "leaderboard/gift-" + (parent.snl ? "snl" : "ludo") + (parent.open ? "-open" : "")
        }
        Node {
            name: "Kinds"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 770
            width: kinds.width
            height: 72
            Row {
                id: kinds
                spacing: 24
                Picture { name: "0"; width: 64; sprite: "common/coin" }
                Picture { name: "1"; width: 64; sprite: "common/star" }
                Picture { name: "2"; width: 64; sprite: "common/gem" }
                Picture { name: "3"; width: 64; sprite: "common/trophy" }
            }
        }
        Button { name: "BtnOpen"; term: "Tap_to_Open"; primary: true; firstFocus: true; anchors.horizontalCenter: parent.horizontalCenter; y: 880; width: 420 }
    }
    Popup {
        name: "SelectClaimPanel"

        PopupFrame {
            name: "Frame"
            title: "Claim_Reward"
            width: 1560
            height: 880

            Avatar { name: "ImgProfilePic"; x: 60; y: 70; width: 120; sprite: "Avatar/Avatars/00" }
            Label { name: "GiftWinnerMsg"; term: "_1st_Winner"; x: 210; y: 80; width: 700; align: Text.AlignLeft; size: Theme.textLarge; header: true; color: Theme.gold; property bool headline: true }
            Label { name: "GiftWinnerMsg2"; term: "Daily"; x: 210; y: 136; width: 700; align: Text.AlignLeft; header: true }
            Node {
                name: "Options"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 260
                width: options.width
                height: 300
                Row {
                    id: options
                    spacing: 40
                    Option { name: "0"; firstFocus: true }
                    Option { name: "1" }
                    Option { name: "2" }
                }
            }
            Node {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 740
                width: buttons.width
                height: buttons.height
                Row {
                    id: buttons
                    spacing: 40
                    Button { name: "BackBtnOnFlashPanel"; term: "Back" }
                    Button { name: "GiftClaimBtnOnFlashPanel"; term: "Claim"; primary: true; width: 360 }
                }
            }
        }
    }
}
