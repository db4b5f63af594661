// See AlertPopup.h.
import QtQuick
import Kit

Popup {
    active: false
    components: ["AlertPopup"]

    NoticeFrame {
        name: "BG"
        sprite: "notices/bell"
        heading.name: "TextTitle"
        message.name: "TextMessage"

        ButtonRow {
            Button { name: "ButtonOK"; term: "OK"; primary: true; firstFocus: true }
        }
    }
}
