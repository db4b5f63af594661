// See ExitScreen.h.
import QtQuick
import Kit

Popup {
    components: ["ExitScreen"]

    PopupFrame {
        name: "ImgBgExit"
        title: "Exit_"
        height: 660

        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 90; width: 280; sprite: "common/door" }
        // Covers the door
        Well {
            name: "Ad"
            active: false
            anchors.horizontalCenter: parent.horizontalCenter
            y: 76
            width: 360
            height: 300
        }
        Label { term: "Do_you_want_to_close_Brimvale"; x: 60; y: 404; width: 840; size: Theme.textLarge; header: true }
        ButtonRow {
            name: "Buttons"

            Button { name: "BtnYes"; term: "Yes" }
            Button { name: "BtnNo"; term: "No"; primary: true; firstFocus: true }
        }
    }
}
