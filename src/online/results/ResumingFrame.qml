// The body of both games' resuming popups: what is happening, and the countdown in "Timer/Text".
import QtQuick
import Kit

PopupFrame {
    id: frame
    name: "ImgBg"
    width: 1000
    height: 520

    Label { x: 80; y: 70; width: frame.width - 160; term: "Resuming_"; size: Theme.textTitle; header: true; color: Theme.gold }
    Spinner { anchors.horizontalCenter: parent.horizontalCenter; y: 190 }
    Node {
        name: "Timer"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 350
        width: 360
        height: 90

        Well { anchors.fill: parent; radius: height / 2 }
        Label { name: "Text"; anchors.fill: parent; size: Theme.textTitle; header: true; text: "00:00:30" }
    }
}
