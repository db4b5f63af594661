// YW::ResultScreen; see ComputerResults.h.
import QtQuick
import Kit

Popup {
    components: ["YW::ResultScreen"]

    PopupFrame {
        name: "Root"
        height: 420

        Label { name: "WinRoot"; y: 80; width: parent.width; term: "YOU_WIN_"; size: Theme.textHero; header: true }
        Label { name: "LoseRoot"; y: 80; width: parent.width; term: "YOU_LOST_"; size: Theme.textHero; header: true }
        ButtonRow {
            Button { name: "BtnHome"; term: "Menu" }
            Button { name: "BtnRetry"; term: "Replay"; primary: true; firstFocus: true }
        }
    }
}
