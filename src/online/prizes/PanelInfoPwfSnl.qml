// See PanelInfoPwf.h: the Snakes-and-Ladders room, a table of two.
import QtQuick
import Kit

Popup {
    components: ["PanelInfoPwfSnl"]

    PopupFrame {
        name: "ImgBg"
        title: "Win_Amount_"
        width: 760
        height: 400

        Node {
            name: "TopPanel"
            x: 40
            y: 80

            Node {
                name: "ImgLobbyAmount"
                Label { name: "TxtAmount"; width: 680; height: 64; size: Theme.textLarge; header: true }
            }
        }
        PrizeRow { name: "SecondPanel"; x: 190; y: 170; height: 170; places: 1 }
        IconButton { name: "BtnClose"; icon: "close"; x: 760 - 110; y: 20; firstFocus: true }
    }
}
