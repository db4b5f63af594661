// See Ui2pMP.h. The local player sits on the left, the opponent on the right; each card is drawn by its
// own node and by its player's strip under "Bar", which lies over it.
import QtQuick
import Kit

Layer {
    id: layout
    components: ["Ui2pMP"]

    readonly property int cardWidth: 340
    readonly property int cardTop: 226
    readonly property int cardHeight: 800
    readonly property int leftX: 100
    readonly property int rightX: 1920 - 100 - cardWidth
    // The die holder's centre, from the card's corner
    readonly property int holderX: 170
    readonly property int holderY: 606

    component Card: Node {
        id: card
        property bool isYou: false

        components: ["ServerPlayerProfileSNL"]
        x: isYou ? layout.leftX : layout.rightX
        y: layout.cardTop
        width: layout.cardWidth
        height: layout.cardHeight

        Panel { anchors.fill: parent }
        // The time of the turn, thick enough to read from the sofa, around the picture of the seat on turn:
        // what is left of it over a dim track
        Picture { name: "TurnTrack"; x: 62; y: 12; width: 216; height: 216; opacity: timer.fillAmount > 0 ? 1 : 0; sprite: "match/turn-ring"; color: Theme.quiet }
        Picture { id: timer; name: "ImgTimer"; x: 62; y: 12; width: 216; height: 216; sprite: "match/turn-ring"; radial: true; fillAmount: 0 }
        Control {
            property alias sprite: picture.sprite

            name: "ImgPic"
            components: ["Image"]
            x: 100
            y: 50
            width: 140
            height: 140
            radius: 70

            Avatar { id: picture; anchors.fill: parent }
        }
        Picture { name: "ImgFlag"; x: 226; y: 160; width: 64; height: 44; stretch: true }
        Label { name: "TxtCountry"; x: 20; y: 330; width: 300; size: Theme.textSmall; color: Theme.textSoft }
        Control {
            id: holder
            name: "ImgDiceHolder"
            x: layout.holderX - width / 2
            y: layout.holderY - height / 2
            width: 176
            height: 176
            linkDown: "../BtnChat"

            Well { anchors.fill: parent; rim: Theme.quiet; rimWidth: 3 }
            // It holds the focus while the other player rolls, so it says that it waits.
            Icon { anchors.centerIn: parent; visible: holder.selected; glyph: "hourglass_empty"; size: 88; color: Theme.textSoft }
        }
        IconButton { name: "BtnChat"; x: 60; y: 704; width: 84; icon: "chat"; color: Theme.quiet }
        IconButton { name: "BtnGift"; x: 196; y: 704; width: 84; icon: "redeem"; color: Theme.quiet }
        Panel {
            name: "ChatMsg"
            active: false
            x: card.isYou ? card.width - 20 : 20 - width
            y: 40
            width: 420
            height: 150
            color: Theme.cream
            rim: Theme.gold
            radius: Theme.radius

            Label { name: "txtChatmsg"; anchors.fill: parent; anchors.margins: 20; wrap: true; color: Theme.ink; header: true }
        }
    }
    component Strip: Node {
        property int tokenId: 0

        width: layout.cardWidth
        height: layout.cardHeight

        Label { name: "TxtName"; x: 20; y: 232; width: 300; size: Theme.textLarge; header: true }
        Label { name: "TxtLevel"; x: 20; y: 288; width: 300; size: Theme.textSmall; header: true; color: Theme.gold }
        Row {
            x: (parent.width - width) / 2
            y: 378
            spacing: 12

            Picture { width: 44; sprite: "common/coin"; anchors.verticalCenter: parent.verticalCenter }
            Label { name: "TxtCoins"; width: 220; size: Theme.textBody; header: true; align: Text.AlignLeft; color: Theme.gold }
        }
        Node {
            name: "ImgToken"
            x: 26
            y: 440
            width: 288
            height: 64

            Token { tokenColor: tokenId; x: 0; y: 2; width: 44 }
            Row {
                x: 62
                anchors.verticalCenter: parent.verticalCenter
                spacing: 14

                Repeater {
                    model: 5

                    Picture { name: "AutoMove" + (index + 1); width: 32 }
                }
            }
        }
    }

    Card { name: "ProfileYou"; isYou: true }
    Card { name: "ProfileCom" }
    Node {
        name: "Bar"
        anchors.fill: parent

        Strip { name: "You"; x: layout.leftX; y: layout.cardTop; tokenId: 0 }
        Strip { name: "Other"; x: layout.rightX; y: layout.cardTop; tokenId: 1 }
        IconButton { name: "BtnHelp"; x: 1920 - Theme.marginX - 16 - width; y: Theme.marginY + 16; width: 84; icon: "help_outline" }
    }

    Node { name: "BtnDiceComp"; x: layout.rightX + layout.holderX; y: layout.cardTop + layout.holderY }
    Node { id: rest; name: "ArrowPosIdle"; x: layout.leftX + layout.holderX - 118; y: layout.cardTop + layout.holderY }
    Icon { name: "ImgArrow"; active: false; x: rest.x - 36; y: rest.y - 36; size: 72; glyph: "play_arrow"; color: Theme.gold }
    Control {
        name: "BtnDice"
        x: layout.leftX + layout.holderX - width / 2
        y: layout.cardTop + layout.holderY - height / 2
        width: 140
        height: 140

        Picture {
            name: "ImgDice"
            active: false
            anchors.centerIn: parent
            width: 150

            Picture { name: "diceDots"; anchors.fill: parent; color: Theme.ink }
        }
    }
}
