// The mark of the focus, drawn around its parent.
import QtQuick
import Kit

Box {
    id: ring
    property real cornerRadius: Theme.radius
    readonly property int reach: Theme.ringReach

    anchors.fill: parent
    anchors.margins: -reach
    radius: cornerRadius + reach
    rim: Theme.focusGlow
    rimWidth: reach

    Box {
        anchors.fill: parent
        anchors.margins: Theme.ringWidth
        radius: ring.radius - Theme.ringWidth
        rim: Theme.focus
        rimWidth: Theme.ringWidth
    }
}
