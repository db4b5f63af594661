// See LMPLoadSavedGame.h.
import QtQuick
import Kit

Popup {
    components: ["RemoveSaveGameConfirmPopup"]

    PopupFrame {
        height: 500

        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 50; size: 120; glyph: "delete"; color: Theme.gold }
        Label { term: "Do_you_want_to_remove_this_sav"; x: 60; y: 180; width: 840; height: 130; wrap: true; size: Theme.textLarge }
        ButtonRow {
            Button { name: "BtnNo"; term: "No"; firstFocus: true }
            Button { name: "BtnYes"; term: "Yes"; color: Theme.danger }
        }
    }
}
