// The popup of the settings' language choices, which LanguageSelectionSettings.h fills.
import QtQuick
import Kit

Popup {
    PopupFrame {
        title: "Language"
        width: 680
        height: 520

        ToggleGroup {
            name: "Content"
            container: languages
            anchors.horizontalCenter: parent.horizontalCenter
            y: 104

            Column { id: languages; spacing: 36 }
        }
    }
}
