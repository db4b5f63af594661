// One statistic of the profile popup: its name, the number "Stat/Text", and the "Description" that a click
// shows for a moment.
import QtQuick
import Kit

Button {
    id: stat
    property alias label: caption.term
    property alias explanation: explained.term

    width: 300
    height: 120
    color: Theme.quiet

    Label { id: caption; name: "Label"; x: 16; y: 8; width: parent.width - 32; height: 44; size: Theme.textSmall }
    Node {
        name: "Stat"
        y: 52
        width: parent.width
        height: 56

        Label { name: "Text"; anchors.fill: parent; header: true; size: 40; text: "0" }
    }
    Node {
        name: "Description"
        active: false
        z: 3
        y: -90
        width: parent.width
        height: 84

        Slab { color: Theme.cream }
        Label { id: explained; anchors.fill: parent; anchors.margins: 8; wrap: true; size: Theme.textSmall; color: Theme.ink }
    }
}
