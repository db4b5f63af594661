// See GeneralNotificationPopup.h.
import QtQuick
import Kit

Popup {
    components: ["GeneralNotificationPopup"]

    NoticeFrame {
        sprite: "notices/bell"
        heading.term: "Notice_"
        message.term: "Keep_playing_Brimvale_"

        ButtonRow {
            Button { name: "BtnOk"; term: "OK"; primary: true; firstFocus: true }
        }
    }
}
