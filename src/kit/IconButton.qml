// A round button with an icon. `caption` is a term shown under it.
import QtQuick
import Kit

Button {
    id: button
    property alias caption: below.term

    width: 96
    height: width
    radius: width / 2
    size: Math.round(width * 0.4)

    Label {
        id: below
        anchors.top: parent.bottom
        anchors.topMargin: 18
        anchors.horizontalCenter: parent.horizontalCenter
        width: button.width + 84
        size: Theme.textSmall
        header: true
        raised: true
    }
}
