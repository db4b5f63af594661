// The local ad network's rectangle, which fills the room that a screen keeps for it, named "Ad". It is
// marked as a placeholder, and framed like the game's own cards so that the screen around it looks whole.
import QtQuick
import Kit

Node {
    anchors.fill: parent

    Box { anchors.fill: parent; radius: 18; color: Theme.well; rim: Theme.panelRim; rimWidth: 3 }
    Picture {
        id: sign
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -parent.height / 8
        width: Math.min(parent.width, parent.height) * 0.42
        sprite: "notices/megaphone"
    }
    Label {
        anchors.top: sign.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 12
        term: "Ad_placeholder"
        size: Theme.textSmall
        color: Theme.textSoft
        wrap: true
    }
    // The mark that says what it is, as a printed advertisement carries one
    Box {
        x: 10
        y: 10
        width: badge.implicitWidth + 24
        height: 36
        radius: 12
        color: Theme.gold

        Label { id: badge; anchors.fill: parent; term: "Ads"; size: Theme.textSmall; color: Theme.ink; header: true }
    }
}
