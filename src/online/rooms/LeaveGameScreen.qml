// See LeaveGameScreen.h.
import QtQuick
import Kit

Popup {
    components: ["LeaveGameScreen"]

    PopupFrame {
        name: "Parent"
        title: "Leave_Game_"
        width: 1080
        height: 540

        Picture { x: 80; y: 92; width: 240; sprite: "common/door" }
        Label { x: 360; y: 120; width: 640; height: 160; wrap: true; term: "Leave_Match_For_Challenge"; size: Theme.textLarge; header: true }
        ButtonRow {
            Button { name: "BtnYes"; term: "Yes"; color: Theme.danger }
            Button { name: "BtnNo"; term: "No"; primary: true; firstFocus: true }
        }
    }
}
