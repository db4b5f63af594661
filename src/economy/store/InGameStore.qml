// See Store.h: the gem store inside a running Ludo match.
import QtQuick
import Kit

Popup {
    components: ["InGameStore"]

    PopupFrame {
        name: "ImgBg"
        title: "Diamonds"
        width: 1700
        height: 640

        CloseButton { name: "BtnBack" }
        List {
            name: "ScrollView"
            x: 30
            y: 80
            width: 1640
            height: 480
            columns: 4
            spacing: 40
        }
    }
}
