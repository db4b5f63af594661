// See ShowDynamicMessages.h.
import QtQuick
import Kit

Popup {
    components: ["ShowDynamicMessages"]

    NoticeFrame {
        sprite: "notices/megaphone"
        message.name: "TxtBody"

        CloseButton {}
        ButtonRow {
            Button { name: "BtnOk"; term: "OK"; primary: true; firstFocus: true }
        }
    }
}
