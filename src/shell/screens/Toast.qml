// See Toast.h.
import QtQuick
import Kit

Layer {
    components: ["Toast"]

    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.marginY + 14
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
