// See OfferPopup.h.
import QtQuick
import Kit

Popup {
    components: ["MerchandisePopup"]

    PopupFrame {
        name: "ImgBg"
        title: "Merchandise"
        width: 1100
        height: 600

        Icon { x: 90; y: 110; size: 220; glyph: "checkroom"; color: Theme.gold }
        Label { term: "Merchandise_Popup_Text"; x: 360; y: 100; width: 660; height: 260; size: Theme.textLarge; wrap: true }
        Button { name: "BtnBuy"; term: "Shop"; anchors.horizontalCenter: parent.horizontalCenter; y: 420; width: 460; primary: true; firstFocus: true }
    }
}
