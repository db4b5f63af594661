// See OfferPopup.h.
import QtQuick
import Kit

Popup {
    components: ["OfferPopup"]

    PopupFrame {
        name: "ImgBg"
        width: 1200
        height: 610

        Node {
            name: "ImgTitleBg"
            anchors.horizontalCenter: parent.horizontalCenter
            y: -48
            width: 620
            height: 100
            Slab { color: Theme.cream; radius: 50 }
            Label { name: "Text"; term: "Special_Offer"; anchors.fill: parent; anchors.leftMargin: 40; anchors.rightMargin: 40; anchors.bottomMargin: Theme.depth; size: 46; header: true; color: Theme.ink }
        }
        CloseButton {}
        Node {
            name: "ImgOfferBg"
            x: 60
            y: 90
            width: 1080
            height: 200
            Slab { color: Theme.danger; radius: 40 }
            Picture { x: 40; anchors.verticalCenter: parent.verticalCenter; width: 130; sprite: "common/coin" }
            Picture { x: parent.width - 170; anchors.verticalCenter: parent.verticalCenter; width: 130; sprite: "common/gem" }
            Label { name: "TxtOffer"; term: "Offer_Popup_Text"; x: 200; width: 680; height: parent.height; size: Theme.textLarge; header: true; wrap: true; color: Theme.cream }
        }
        Node {
            name: "ImgOfferValues"
            x: 60
            y: 320
            width: 1080
            height: 100
            Well { anchors.fill: parent }
            Label { name: "TxtTimmer (1)"; term: "Offer_Popup_Values"; anchors.fill: parent; anchors.leftMargin: 30; anchors.rightMargin: 30; size: Theme.textBody; wrap: true; color: Theme.gold }
        }
        Node {
            name: "ImgTimmerBg"
            x: 60
            y: 450
            width: 520
            height: 100
            Well { anchors.fill: parent }
            Icon { x: 24; anchors.verticalCenter: parent.verticalCenter; glyph: "schedule"; color: Theme.textSoft }
            Label { name: "TxtTimmer"; term: "Offer_Popup_Ends_Soon"; x: 90; width: 410; height: parent.height; size: Theme.textBody; color: Theme.textSoft }
        }
        Button { name: "BtnBuy"; term: "Buy_Now"; x: 640; y: 450; width: 500; primary: true; firstFocus: true }
    }
}
