// See Footer.h.
import QtQuick
import Kit

Layer {
    components: ["Footer"]

    Label {
        name: "TxtVersion"
        anchors.right: parent.right
        anchors.rightMargin: Theme.marginX
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.marginY
        height: size
        size: Theme.textSmall
        color: Theme.textSoft
        opacity: 0.6
    }
}
