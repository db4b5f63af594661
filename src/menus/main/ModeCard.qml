// One way to play: the button "Btn" + name, and under it how many are playing. See ModeCard.h.
import QtQuick
import Kit

Node {
    id: card
    property string term
    property string sprite
    property color color

    widgets: ["ModeCard"]
    width: 382
    height: 440

    component Face: Layer {
        id: face
        property string term
        property string sprite
        property color color

        Slab { color: face.color; radius: Theme.panelRadius; depth: 12 }
        Picture {
            x: 10
            width: face.width - 20
            height: 300
            sprite: "common/glow"
            stretch: true
            sharpness: 0.25
            opacity: 0.5
        }
        Picture { x: 10; y: 8; width: face.width - 20; height: 280; sprite: face.sprite }
        Box {
            x: 14
            y: 290
            width: face.width - 28
            height: 90
            radius: Theme.radius
            color: Qt.darker(face.color, 1.9)

            Label {
                name: "Text"
                anchors.fill: parent
                anchors.leftMargin: 14
                anchors.rightMargin: 14
                term: face.term
                size: 34
                wrap: true
                header: true
            }
        }
    }

    Control {
        name: "Btn" + card.name
        readonly property real scaleDivider: 28
        width: card.width
        height: 406
        radius: Theme.panelRadius

        Face { name: "BtnSpritesHolder"; term: card.term; sprite: card.sprite; color: card.color }
        Face { name: "BtnSpritesHolderAlpha"; active: false; term: card.term; sprite: card.sprite; color: Theme.quiet
            Box { anchors.fill: parent; radius: Theme.panelRadius; color: Theme.shadow }
        }
        Spinner { name: "Loading"; active: false; x: (card.width - width) / 2; y: 70; width: 160 }
    }
    Node {
        name: "PlayerCount"
        y: 426
        width: card.width
        height: 34

        Label { name: "CountText"; active: false; width: card.width; size: Theme.textSmall; color: Theme.textSoft }
    }
}
