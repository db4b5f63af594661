// See NotEnoughPopup.h.
import QtQuick
import Kit

Popup {
    components: ["NotEnoughPopup"]

    PopupFrame {
        name: "Parent"
        height: 600

        CloseButton { name: "BtnExit" }
        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 70; width: 200; sprite: "common/coin" }
        Label { term: "Not_enough_coins_to_play_in_th"; x: 60; y: 300; width: 840; size: Theme.textLarge; header: true; wrap: true }
        ButtonRow {
            Button { name: "BtnPlayOtherRoom"; term: "Play_Other_Room"; width: 380 }
            Button { name: "BtnGetMoreCoin"; term: "Get_More_Coins"; primary: true; firstFocus: true; width: 380 }
        }
    }
}
