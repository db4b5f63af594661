// A card that groups the contents of a screen.
import QtQuick
import Kit

Node {
    id: panel
    property color color: Theme.panel
    property color rim: Theme.panelRim
    property real radius: Theme.panelRadius

    Box {
        y: 14
        width: panel.width
        height: panel.height
        radius: panel.radius
        color: Theme.shadow
    }
    Box {
        anchors.fill: parent
        radius: panel.radius
        color: panel.color
        rim: panel.rim
        rimWidth: 3
    }
}
