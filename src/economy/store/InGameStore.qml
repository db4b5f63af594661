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
            anchors.horizontalCenter: parent.horizontalCenter
            y: 80
            width: Math.min(1640, contentWidth)
            height: 480
            columns: 4
            spacing: 40
        }
    }
}
