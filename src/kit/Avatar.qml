// A player's picture in a round frame.
import QtQuick
import Kit

Picture {
    id: avatar
    property color rim: Theme.cream

    radius: width / 2
    stretch: true

    Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        radius: avatar.radius + 3
        color: "transparent"
        border.color: avatar.rim
        border.width: 5
    }
}
