// A player's picture in a round frame.
import QtQuick
import Kit

Picture {
    id: avatar
    property color rim: Theme.cream

    radius: width / 2
    stretch: true

    Box {
        anchors.fill: parent
        anchors.margins: -3
        radius: avatar.radius + 3
        rim: avatar.rim
        rimWidth: 5
    }
}
