// Coins or gems: the sprite and a label on a sunken pill.
import QtQuick
import Kit

Node {
    id: amount
    property alias sprite: mark.sprite
    property alias labelName: label.name
    property alias iconName: mark.name
    property alias text: label.text

    width: 240
    height: 64

    Well {
        anchors.fill: parent
        anchors.leftMargin: 16
        radius: height / 2
        rim: Theme.panelRim
        rimWidth: 2
    }
    Picture {
        id: mark
        sprite: "common/coin"
        anchors.verticalCenter: parent.verticalCenter
        width: amount.height + 8
    }
    Label {
        id: label
        anchors.fill: parent
        anchors.leftMargin: mark.width + 4
        anchors.rightMargin: 20
        header: true
    }
}
