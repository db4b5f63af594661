// The mark of the focus, drawn around its parent.
import QtQuick
import Kit

Rectangle {
    id: ring
    property real cornerRadius: Theme.radius
    readonly property int reach: 2 * Theme.ringWidth + 5

    anchors.fill: parent
    anchors.margins: -reach
    radius: cornerRadius + reach
    color: "transparent"
    border.color: Theme.focusGlow
    border.width: reach

    Rectangle {
        anchors.fill: parent
        anchors.margins: Theme.ringWidth
        radius: ring.radius - Theme.ringWidth
        color: "transparent"
        border.color: Theme.focus
        border.width: Theme.ringWidth
    }
}
