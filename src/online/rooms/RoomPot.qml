// The pot that the stakes fly into once the table runs.
import QtQuick
import Kit

Node {
    name: "ImgBox"
    active: false
    width: 150
    height: 150

    Box { anchors.fill: parent; radius: 30; color: Theme.well; rim: Theme.gold; rimWidth: 4 }
    Picture { anchors.centerIn: parent; width: 96; sprite: "common/coin" }
}
