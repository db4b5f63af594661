// See InstallAndEarn.h.
import QtQuick
import Kit

Popup {
    components: ["CustomPromoPopup"]

    PopupFrame {
        title: "Install_and_Earn"
        width: 1500
        height: 760

        CloseButton { name: "BtnBack" }
        List {
            name: "AddsScroll View"
            x: 40
            y: 80
            width: 1420
            height: 640
            columns: 3
            spacing: 30
        }
        EmptyNote { x: 40; y: 80; width: 1420; height: 640; sprite: "common/coin" }
    }
}
