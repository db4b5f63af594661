// The countdown of a public waiting room: a ring that drains over 40 seconds, and the time left.
import QtQuick
import Kit

Node {
    name: "Timer"
    width: 230
    height: 230

    Node {
        name: "ImgClock"
        anchors.fill: parent

        Box { anchors.fill: parent; radius: width / 2; color: Theme.well }
        Picture { anchors.fill: parent; sprite: "common/ring"; color: Theme.quiet }
        Picture { name: "ImgTimmer"; anchors.fill: parent; sprite: "common/ring"; color: Theme.gold; radial: true }
    }
    Label { name: "Text"; anchors.centerIn: parent; width: 190; size: Theme.textBody; header: true; color: Theme.gold }
}
