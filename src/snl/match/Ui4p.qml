// See Ui4p.h.
import QtQuick
import Kit

Layer {
    components: ["Ui4p"]

    component Seat: Node {
        id: seat
        property int tokenId: 0
        property bool isRight: false
        property bool isTop: false
        readonly property color colour: Theme.seats[tokenId]

        x: isRight ? 1920 - 120 - width : 120
        y: isTop ? 190 : 550
        width: 324
        height: 326

        Panel {
            anchors.fill: parent
            color: die.visible ? Qt.tint(Theme.panel, Qt.rgba(seat.colour.r, seat.colour.g, seat.colour.b, 0.25)) : Theme.panel
        }
        Box { visible: die.visible; anchors.fill: parent; radius: Theme.panelRadius; rim: seat.colour; rimWidth: 6 }
        Token { name: "ImgToken"; tokenColor: seat.tokenId; x: 20; y: 15; width: 60 }
        Label { name: "TxtPlayer"; x: 90; y: 32; width: 218; size: 34; align: Text.AlignLeft; header: true }
        Well { x: 20; y: 104; width: 284; height: 202 }
        Icon { visible: !die.visible; x: 102; y: 145; size: 120; glyph: "casino"; color: Theme.quiet }

        Node { id: rest; name: "ArrowPosIdle"; x: 54; y: 205 }
        Icon { name: "ImgArrow"; active: false; x: rest.x - 36; y: rest.y - 36; size: 72; glyph: "play_arrow"; color: Theme.gold }
        Control {
            id: die
            property alias sprite: body.sprite
            property alias color: body.color

            name: "ImgDice"
            components: ["Image"]
            active: false
            x: 124
            y: 135
            width: 140
            height: 140

            Picture { id: body; anchors.centerIn: parent; width: 150 }
            Picture { name: "diceDots"; anchors.fill: body; color: Theme.ink }
        }
    }

    Seat { name: "BottomLeft" }
    Seat { name: "TopLeft"; isTop: true }
    Seat { name: "TopRight"; isTop: true; isRight: true }
    Seat { name: "BottomRight"; isRight: true }
}
