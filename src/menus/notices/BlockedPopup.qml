// See BlockedPopup.h.
import QtQuick
import Kit

Popup {
    components: ["BlockedPopup"]

    NoticeFrame {
        sprite: "notices/lock"
        heading.name: "Text"
        heading.term: "BLOCKED_"
        message.term: "Your_account_has_been_blocked_"

        ButtonRow {
            Button { name: "BtnContactUs"; width: 420; icon: "mail"; term: "Contact_Us"; primary: true; firstFocus: true }
            Button { name: "BtnClose"; icon: "exit_to_app"; term: "Exit" }
        }
    }
}
