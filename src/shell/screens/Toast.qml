// See Toast.h.
import QtQuick
import Kit

Layer {
    id: toast
    components: ["Toast"]
    // Set by code where the foot would cover the focused control.
    property bool atTop: false
    property bool placed: true
    readonly property real boxWidth: box.width
    readonly property real boxHeight: box.height
    readonly property real boxGap: Theme.marginY + 14

    Panel {
        id: box
        opacity: toast.placed ? 1 : 0
        anchors.horizontalCenter: parent.horizontalCenter
        y: toast.atTop ? toast.boxGap : parent.height - height - toast.boxGap
        width: Math.max(480, heading.visible ? heading.textWidth : 0, message.textWidth) + 112
        height: lines.height + 52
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
