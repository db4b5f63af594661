// See PanelInfoPwf.h.
import QtQuick
import Kit

Popup {
    components: ["PanelInfoPwf"]

    PopupFrame {
        name: "ImgBg"
        title: "Win_Amount_"
        width: 1340
        height: 540

        Node {
            name: "TopPanel"
            x: 40
            y: 80

            Node {
                name: "ImgLobbyAmount"
                Label { name: "TxtAmount"; width: 1260; height: 64; size: Theme.textLarge; header: true }
            }
        }
        Row {
            x: 40
            y: 170
            spacing: 60

            PrizeRow { name: "SecondPanel"; places: 1 }
            PrizeRow { name: "ThirdPanel"; places: 2 }
            PrizeRow { name: "FourthPanel"; places: 3 }
        }
        IconButton { name: "BtnClose"; icon: "close"; x: 1340 - 110; y: 20; firstFocus: true }
    }
}
