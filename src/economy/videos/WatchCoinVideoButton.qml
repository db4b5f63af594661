// The free-coins button of the main menus; see WatchedCoinsVideo.h. Its line under it shows the reward
// or the countdown, and its badge the videos left.
import QtQuick
import Kit

IconButton {
    id: button
    components: ["WatchCoinVideoButton"]
    icon: "smart_display"
    color: Theme.gold

    Motion {
        name: "AddParent"
        anchors.fill: parent
        motion: "pulse"
        period: 1.6
        amount: 0.12

        Box { anchors.fill: parent; anchors.margins: -10; radius: width / 2; color: "transparent"; rim: Theme.gold; rimWidth: 4 }
    }
    Node {
        name: "ImgBg"
        anchors.fill: parent

        Label {
            name: "TxtInfo"
            anchors.top: parent.bottom
            anchors.topMargin: 18
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            size: Theme.textSmall
            header: true
            raised: true
            color: Theme.gold
        }
        Node {
            name: "ImgCount"
            x: button.width - 30
            y: -16
            width: 44
            height: 44

            Box { anchors.fill: parent; radius: 22; color: Theme.danger; rim: Theme.text; rimWidth: 3 }
            Label { name: "TxtCount"; anchors.fill: parent; size: Theme.textSmall; header: true }
        }
    }
}
