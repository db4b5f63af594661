// See NotEnoughPopup.h.
import QtQuick
import Kit

Popup {
    components: ["NotEnoughDiamondsPopup"]

    PopupFrame {
        name: "ImgBg"
        title: "Not_Enough_Diamonds_"
        width: 1240
        height: 640

        CloseButton { name: "BtnClose" }
        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 80; width: 180; sprite: "common/gem" }
        Label { term: "Not_enough_diamonds_to_Undo_yo"; x: 60; y: 290; width: 1120; size: Theme.textLarge; header: true; wrap: true }
        ButtonRow {
            Button { name: "BtnContinue"; term: "Continue"; width: 340 }
            Button {
                name: "BtnFreeDiamonds"
                term: "Free_Diamonds"
                width: 340
                Node {
                    name: "Count"
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: -18
                    width: 56
                    height: 56
                    Slab { color: Theme.gold; radius: 28 }
                    Label { name: "TxtCount"; anchors.fill: parent; header: true; color: Theme.ink }
                }
            }
            Button { name: "BtnBuyNow"; term: "Buy_Now"; primary: true; firstFocus: true; width: 340 }
        }
    }
}
