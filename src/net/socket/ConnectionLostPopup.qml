// Says that the connection was lost during an online match, and offers to go online again.
import QtQuick
import Kit

Popup {
    components: ["ConnectionLostPopup"]

    PopupFrame {
        name: "ImgBg"
        title: "Internet_Connection_Lost_"
        height: 660

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 84
            width: 280
            height: 240
            sprite: "common/offline"
        }
        Label { term: "Please_Check_your_network_conn"; x: 60; y: 336; width: 840; height: 120; wrap: true; size: Theme.textLarge }
        ButtonRow {
            Button { name: "BtnClose"; term: "Back" }
            Button { name: "BtnConnect"; term: "Connect"; primary: true; firstFocus: true }
        }
    }
}
