// See GlobalIAP.h.
import QtQuick
import Kit

Popup {
    components: ["GlobalIAP"]

    PopupFrame {
        name: "Popup"
        height: 560

        Label { name: "TextMessage"; x: 60; y: 80; width: 840; height: 280; size: Theme.textLarge; header: true; wrap: true }
        ButtonRow {
            Button { name: "ButtonNo"; term: "Cancel" }
            Button { name: "ButtonBuy"; term: "Buy"; primary: true; firstFocus: true }
        }
    }
}
