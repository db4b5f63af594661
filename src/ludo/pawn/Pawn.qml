// A pawn, as large as a cell. It stands a little below the cell's middle and rises over the cell behind.
import QtQuick
import Kit

Node {
    id: pawn
    property bool interactable: false
    // Set by the engine
    property bool selected: false
    readonly property bool hasFocus: selected && interactable
    readonly property real foot: height * 0.7

    widgets: ["Button", "ButtonHighlightEventHandler"]
    components: ["Pawn", "PawnMovement", "PawnTrail", "PawnAction", "PawnPositioner"]
    anchors.centerIn: parent
    width: 72
    height: 72

    // Within a stack, the one with the focus comes to the front
    Binding { target: pawn.parent; property: "z"; value: pawn.hasFocus ? 1 : 0 }

    // Hollow, so that the rest of a stack shows through
    component Ring: Box {
        property alias tint: band.rim

        anchors.centerIn: parent
        height: width
        radius: width / 2
        rim: Theme.ink
        rimWidth: width / 6

        Box {
            id: band
            anchors.fill: parent
            anchors.margins: 3
            radius: width / 2
            rimWidth: parent.rimWidth - 6
        }
    }

    Ring { visible: pawn.hasFocus; width: pawn.width * 1.6; tint: Theme.focus }
    Motion {
        name: "activeRing"
        active: false
        motion: "pulse"
        amount: 0.1
        period: 0.7
        anchors.centerIn: parent

        Ring { visible: !pawn.hasFocus; width: parent.width + 22; tint: Theme.gold }
    }
    Picture {
        id: picture
        name: "pic"
        anchors.horizontalCenter: parent.horizontalCenter
        y: pawn.foot - height * 0.85
        sharpness: 1.35
    }
    Node {
        name: "Highlight"
        active: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: picture.y - height + 6
        width: 64
        height: 60
        opacity: pawn.interactable ? 1 : 0

        Picture { anchors.fill: parent; sprite: "match/pointerRim" }
        Picture { name: "Image"; anchors.fill: parent; sprite: "match/pointer" }
    }
    Node {
        name: "root"
        active: false
        source: "ludo/pawn/PawnSelection"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: picture.top
    }
}
