// See PurchaseAdsPopup.h.
import QtQuick
import Kit

Popup {
    components: ["PurchaseAdsPopup"]

    PopupFrame {
        name: "ImgBg"
        title: "No_Ads"
        width: 1120
        height: 600

        CloseButton {}
        Icon { x: 80; y: 110; size: 200; glyph: "block"; color: Theme.danger }
        Label { x: 330; y: 100; width: 710; height: 120; term: "No_ads_for_good"; wrap: true }
        Label { x: 330; y: 236; width: 710; height: 100; term: "Watch_Video_Remove_Ads_for_thi"; wrap: true; color: Theme.textSoft }
        Button {
            id: price
            name: "Btnprice"
            x: 100
            y: 420
            width: 440
            primary: true

            Label { name: "TxtPrice"; anchors.fill: parent; anchors.bottomMargin: Theme.depth; header: true; color: Theme.ink; text: "Loading.." }
        }
        // Alone in the middle once the product is owned
        Button { name: "BtnWatch"; x: price.visible ? 580 : 340; y: 420; width: 440; term: "Watch_Remove_Ads"; icon: "play_arrow"; firstFocus: true }
    }
}
