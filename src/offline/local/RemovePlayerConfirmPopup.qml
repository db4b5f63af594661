// See RemovePlayers.h.
import QtQuick
import Kit

Popup {
    components: ["RemovePlayerConfirmPopup"]

    PopupFrame {
        height: 600

        Picture { name: "TokenImage"; anchors.horizontalCenter: parent.horizontalCenter; y: 40; width: 150; height: 180 }
        Label { name: "PlayerName"; x: 60; y: 226; width: 840; size: Theme.textLarge; header: true; color: Theme.gold }
        Label { term: "Do_you_really_want_to_remove_t"; x: 60; y: 296; width: 840; height: 120; wrap: true; size: Theme.textLarge }
        ButtonRow {
            Button { name: "BtnNo"; term: "No"; firstFocus: true }
            Button { name: "BtnYes"; term: "Yes"; color: Theme.danger }
        }
    }
}
