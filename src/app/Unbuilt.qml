// PENDING: stands in for the screens that are not built yet; it goes with the last of them.
import QtQuick
import Kit

Popup {
    components: ["Unbuilt"]

    PopupFrame {
        name: "Bg"
        height: 420

        Label { term: "Not_available_yet"; x: 60; y: 70; width: 840; height: 150; wrap: true; size: Theme.textLarge }
        ButtonRow {
            Button { name: "BtnBack"; term: "Back"; primary: true; firstFocus: true }
        }
    }
}
