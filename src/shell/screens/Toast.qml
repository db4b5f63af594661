// See Toast.h.
import QtQuick
import Kit

Layer {
    id: toast
    components: ["Toast"]
    // Set by code: the top of the box, and whether that is the head of the screen
    property real boxTop: -1
    property bool atTop: false
    property bool placed: true
    readonly property real boxWidth: box.width
    readonly property real boxHeight: box.height
    // At the edge of the margin, which leaves the most room between the foot and a row of buttons
    readonly property real boxGap: Theme.marginY

    Panel {
        id: box
        opacity: toast.placed ? 1 : 0
        anchors.horizontalCenter: parent.horizontalCenter
        y: toast.boxTop >= 0 ? toast.boxTop : parent.height - height - toast.boxGap
        width: Math.max(480, heading.visible ? heading.textWidth : 0, message.textWidth) + 112
        // Close about its lines, so that one line fits under the row of buttons that many screens keep near
        // their foot
        height: lines.height + 32
        color: Theme.cream
        rim: Theme.gold

        Column {
            id: lines
            anchors.centerIn: parent

            Label { id: heading; name: "txtMsg1"; width: 1200; header: true; size: Theme.textLarge; color: Theme.ink }
            Label { id: message; name: "txtMsg2"; width: 1200; wrap: true; size: 34; color: Theme.ink }
        }
    }
}
