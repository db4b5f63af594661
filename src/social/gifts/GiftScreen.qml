// See GiftScreen.h.
import QtQuick
import Kit

Popup {
    components: ["GiftScreen"]

    BackdropButton { name: "ImgBlackBg"; frameWidth: frame.width; frameHeight: frame.height }
    PopupFrame {
        id: frame
        name: "ImgGiftBg"
        title: "Send_A_Gift"
        width: 1240
        height: 820

        Label {
            x: 60
            y: 70
            width: parent.width - 120
            height: 60
            term: "Each_Gift_Costs"
        }
        List {
            name: "ScrollView"
            x: 40
            y: 140
            width: parent.width - 80
            height: 500
            columns: 6
        }
        ButtonRow {
            Button { name: "BtnBack"; term: "Back" }
        }
    }
}
