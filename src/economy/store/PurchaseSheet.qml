// See PurchaseSheet.h.
import QtQuick
import Kit

Popup {
    focusLayer: Theme.overlayLayer
    components: ["Modal", "PurchaseSheet"]

    PopupFrame {
        name: "Bg"
        title: "Confirm_purchase"
        width: 1100
        height: 620

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 90
            spacing: 16

            Icon { anchors.verticalCenter: parent.verticalCenter; size: 44; glyph: "science"; color: Theme.gold }
            Label { name: "TxtTestMark"; term: "Test_purchase"; header: true; color: Theme.gold }
        }
        Well {
            x: 60
            y: 170
            width: 980
            height: 200

            Label { name: "TxtProduct"; x: 40; y: 30; width: 900; size: Theme.textLarge; header: true }
            Label { name: "TxtPrice"; x: 40; y: 110; width: 900; size: 34 }
        }
        ButtonRow {
            Button { name: "BtnCancel"; term: "Cancel" }
            Button { name: "BtnBuy"; term: "Buy"; primary: true; firstFocus: true }
        }
    }
}
