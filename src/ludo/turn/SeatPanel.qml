// A seat's card, in board units; see SeatPanel.h.
import QtQuick
import Kit

Node {
    id: card
    // Set by the component
    property color color
    property bool isOnTurn: false
    property bool hasLeft: false
    property real diceX
    property real diceY
    // For a card that shows more than the pawn
    property alias pawnPicture: pawn

    components: ["SeatPanel"]
    width: 372
    height: 262
    opacity: hasLeft ? 0.3 : 1

    component InTray: Node {
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: card.diceX
        anchors.verticalCenterOffset: -card.diceY
    }
    component Die: Node {
        id: die
        property string body
        property string dots
        property color color

        Picture { anchors.fill: parent; sprite: die.body; color: die.color }
        Picture { anchors.fill: parent; sprite: die.dots }
    }
    component Hint: Label {
        id: hint
        active: false
        x: 20
        y: card.height - 10
        width: card.width - 40
        height: 52
        size: 32
        header: true
        color: Theme.ink

        Box {
            z: -1
            anchors.centerIn: parent
            width: hint.textWidth + 44
            height: hint.height
            radius: height / 2
            color: Theme.cream
        }
    }

    Item {
        anchors.fill: parent

        Slab {
            color: card.isOnTurn ? card.color : Theme.panel
            radius: Theme.panelRadius
        }
        Box {
            visible: !card.isOnTurn
            anchors.fill: parent
            radius: Theme.panelRadius
            rim: card.color
            rimWidth: 4
        }
    }
    Label {
        name: "TxtName"
        x: 16
        y: 8
        width: card.width - 32
        height: 56
        size: 40
        header: true
        color: card.isOnTurn ? Theme.inkOn(card.color) : Theme.textSoft
    }
    Well { x: 14; y: 68; width: card.width - 28; height: card.height - 88; radius: 30 }
    Picture { id: pawn; name: "pawn"; x: 24; y: 88; width: 108; height: 133 }
    Motion {
        name: "diceArrow"
        active: false
        motion: "nudge"
        amount: 6
        period: 0.6
        x: 108
        y: 120
        width: 70
        height: 70

        Icon { size: 70; glyph: "play_arrow"; color: Theme.gold }
    }

    InTray {
        Die {
            name: "LastRoll"
            anchors.centerIn: parent
            width: 104
            height: width
            color: card.color
            opacity: dice.visible ? 0 : 0.5
        }
        Control {
            id: dice
            name: "BtnDice"
            active: false
            interactable: false
            showRing: interactable
            anchors.centerIn: parent
            radius: 30

            Die { name: "diceDots"; anchors.fill: parent; anchors.margins: -8; color: card.color }
        }
        Control {
            id: image
            name: "Image"
            components: ["DiceClickServerHandler"]
            navigable: false
            showRing: false
            anchors.centerIn: parent

            // Quieter than a button's ring, as there is nothing to press
            Box {
                visible: image.selected
                anchors.fill: parent
                anchors.margins: -2
                radius: 32
                rim: Theme.focusGlow
                rimWidth: 4
            }
        }
    }

    Hint { name: "TxtRoll"; term: "Match_Roll" }
    Hint { name: "TxtPick"; term: "Match_Pick" }
}
