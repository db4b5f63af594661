// A seat's card in an online match: the seat's card with the player's picture in the ring of the turn
// time, level, country, coins and gems, the missed-turn dots, chat, gift and help, and on the local
// player's card the undo and auto-move buttons. See ProfileServerPlayer.h.
import QtQuick
import Kit
import "../../ludo/turn"

SeatPanel {
    id: card
    // Set by the component
    property real timerFill: 0
    property color timerColor: "#00ff00"
    property real undoFill: 1

    height: 400
    pawnPicture.x: 112
    pawnPicture.y: 196
    pawnPicture.width: 52
    pawnPicture.height: 64
    pawnPicture.z: 2

    component Dot: Control {
        id: dot
        property bool isOn: false
        widget: "Toggle"
        navigable: false
        interactable: false
        showRing: false
        width: 24
        height: 24
        radius: 12

        Picture { anchors.fill: parent; sprite: dot.isOn ? "common/dot-red" : "common/dot-green" }
    }
    component CardButton: IconButton {
        width: 56
        size: 28
        color: Theme.quiet
    }

    Label {
        name: "txtLvl"
        x: 24
        y: 66
        width: 110
        height: 40
        size: 28
        header: true
    }
    Picture { name: "imgFlag"; x: 140; y: 72; width: 42; height: 28; stretch: true }
    Label {
        name: "txtCountry"
        x: 190
        y: 66
        width: 164
        height: 40
        size: 24
        align: Text.AlignLeft
        color: Theme.textSoft
    }

    // The time of the turn, thick enough to read from the sofa, around the picture of the seat on turn: what
    // is left of it over a dim track
    Node {
        name: "TurnRing"
        x: 20
        y: 106
        width: 168
        height: 168
        opacity: card.timerFill > 0 ? 1 : 0

        Picture { anchors.fill: parent; sprite: "match/turn-ring"; color: Theme.quiet }
        Picture {
            name: "imgTimer"
            anchors.fill: parent
            sprite: "match/turn-ring"
            radial: true
            fillAmount: card.timerFill
            color: card.timerColor
        }
    }
    Control {
        name: "imgPic"
        x: 49
        y: 135
        width: 110
        height: 110
        radius: 55

        Avatar { name: "Pic"; anchors.fill: parent; sprite: "Avatar/Avatars/00" }
    }

    Node {
        name: "ChipGemsHolder"
        x: 20
        y: 296
        width: 332
        height: 44

        Picture {
            name: "imgCoins"
            width: 40
            height: 40
            sprite: "common/coin"

            Label { name: "txtAmount"; x: 48; width: 130; height: 40; size: 28; align: Text.AlignLeft }
        }
        Picture {
            name: "imgGems"
            active: false
            x: 184
            width: 40
            height: 40
            sprite: "common/gem"

            Label { name: "txtGemsAmount"; x: 48; width: 100; height: 40; size: 28; align: Text.AlignLeft }
        }
    }

    Row {
        x: 24
        y: 356
        spacing: 4

        Repeater {
            model: 5

            Dot { name: "autoMove" + index }
        }
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: 18
        y: 340
        spacing: 8

        CardButton { name: "btnChat"; icon: "chat" }
        CardButton { name: "btnGift"; icon: "card_giftcard" }
        CardButton { name: "btnHelp"; icon: "help_outline" }
    }

    Button {
        name: "tglAutoMove"
        active: false
        x: 0
        y: -96
        width: 220
        height: 72
        radius: 36
        size: Theme.textBody
        icon: "smart_toy"
        term: "Auto"
        primary: true
    }
    IconButton {
        name: "Undo"
        active: false
        x: card.width - 104
        y: -112
        icon: "undo"
        color: Theme.quiet

        Node {
            name: "ImgBg"
            anchors.fill: parent
            z: -1

            Picture {
                name: "UndoShadow"
                anchors.fill: parent
                anchors.margins: -8
                sprite: "match/disc"
                radial: true
                fillAmount: card.undoFill
                color: Theme.gold
            }
        }
        Node {
            name: "UndoValueBg"
            x: 60
            y: 60
            width: 64
            height: 40

            Slab { color: Theme.cream; radius: 20 }
            Picture { x: 4; y: 6; width: 28; height: 28; sprite: "common/gem" }
            Label { name: "Text"; x: 32; width: 28; height: 40; size: 24; header: true; color: Theme.ink }
        }
    }

    // Over the top of the card, which has no room beside it at a table of four
    Node {
        name: "chatmsg"
        property real restingWidth: card.width - 24
        property real restingHeight: 120

        active: false
        z: 3
        x: 12
        y: 8
        width: restingWidth
        height: restingHeight
        clip: true

        Slab { color: Theme.cream; radius: 24 }
        Label {
            name: "txtChatmsg"
            anchors.fill: parent
            anchors.margins: 12
            size: 30
            wrap: true
            color: Theme.ink
        }
    }
}
