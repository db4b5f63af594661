// A card that groups the contents of a screen.
import QtQuick
import Kit

Node {
    id: panel
    property color color: Theme.panel
    property color rim: Theme.panelRim
    property real radius: Theme.panelRadius

    Rectangle {
        y: 14
        width: panel.width
        height: panel.height
        radius: panel.radius
        color: Theme.shadow
    }
    Rectangle {
        anchors.fill: parent
        radius: panel.radius
        color: panel.color
        border.color: panel.rim
        border.width: 3
    }
}
