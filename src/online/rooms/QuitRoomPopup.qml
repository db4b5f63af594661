// See QuitRoomPopup.h.
import QtQuick
import Kit

Popup {
    components: ["QuitRoomPopup"]

    PopupFrame {
        name: "Parent"
        title: "Quit_Room_"
        width: 1080
        height: 540

        Picture { x: 80; y: 92; width: 240; sprite: "common/door" }
        Label { x: 360; y: 120; width: 640; height: 160; wrap: true; term: "Do_you_want_to_leave_this_room"; size: Theme.textLarge; header: true }
        ButtonRow {
            Button { name: "BtnYes"; term: "Yes"; color: Theme.danger }
            Button { name: "BtnNo"; term: "No"; primary: true; firstFocus: true }
        }
    }
}
