// See QuitPanel.h.
import QtQuick
import Kit

Popup {
    property alias warningName: warning.name

    PopupFrame {
        name: "ImgBgExit"
        title: "QUIT_GAME_"
        width: 1080
        height: ad.visible ? 830 : 540

        Picture { x: 80; y: 92; width: 240; sprite: "common/door" }
        Label {
            x: 360
            y: warning.visible ? 96 : 146
            width: 640
            height: 130
            wrap: true
            term: "Leave_This_Match"
            size: Theme.textLarge
            header: true
        }
        Label {
            id: warning
            name: "TxtWarning"
            x: 360
            y: 226
            width: 640
            height: 110
            wrap: true
            term: "Your_opponent_will_win_if_you_"
            color: Theme.gold
        }
        Node {
            id: ad
            name: "Ad"
            active: false
            anchors.horizontalCenter: parent.horizontalCenter
            y: 370
            width: 300
            height: 250

            Well { anchors.fill: parent }
        }
        ButtonRow {
            name: "Buttons"

            Button { name: "BtnYes"; term: "Yes"; color: Theme.danger }
            SoundSwitch {}
            Button { name: "BtnNo"; term: "No"; primary: true; firstFocus: true }
        }
    }
}
