// See ShareGameManager.h.
import QtQuick
import Kit

Popup {
    focusLayer: Theme.overlayLayer
    components: ["Modal", "ShareSheet"]

    PopupFrame {
        name: "Bg"
        hasTitle: true
        width: 1200
        height: column.height + 280

        Column {
            id: column
            x: 60
            y: 88
            width: 1080
            spacing: 20

            Label { name: "TxtSubject"; width: parent.width; size: Theme.textLarge; header: true }
            Well {
                width: parent.width
                height: message.height + 64

                Label { id: message; name: "TxtMessage"; x: 40; y: 32; width: 1000; size: 34; wrap: true }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 14

                Icon { anchors.verticalCenter: parent.verticalCenter; size: 36; glyph: "content_copy"; color: Theme.gold }
                Label { term: "Copied_to_the_clipboard"; header: true; color: Theme.gold }
            }
            Label { name: "TxtPicture"; width: parent.width; size: Theme.textSmall; wrap: true; color: Theme.textSoft }
        }
        ButtonRow {
            Button { name: "BtnOk"; term: "OK"; primary: true; firstFocus: true }
        }
    }
}
