// See NewChallengePopUp.h.
import QtQuick
import Kit

Popup {
    components: ["NewChallengePopUp"]

    PopupFrame {
        name: "PopupElements"
        title: "Challenge"
        width: 900
        height: 470

        Node {
            name: "BtnProfile"
            x: 60
            y: 90
            width: 180
            height: 180

            Avatar { name: "ImgProfile"; anchors.fill: parent; rim: Theme.gold; sprite: "Avatar/Avatars/00" }
        }
        Label {
            name: "TxtChallengerName"
            x: 280
            y: 90
            width: 560
            height: 70
            size: 46
            header: true
            align: Text.AlignLeft
        }
        Label {
            name: "TxtBetAmount"
            x: 280
            y: 165
            width: 560
            height: 70
            size: 40
            align: Text.AlignLeft
        }
        // While Accept waits for the server's answer
        Label {
            name: "TxtWaiting"
            term: "Connecting_"
            active: false
            x: 280
            y: 240
            width: 560
            height: 50
            size: 32
            color: Theme.gold
            align: Text.AlignLeft
        }
        ButtonRow {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 50
            anchors.horizontalCenter: parent.horizontalCenter

            Button { name: "BtnAccept"; term: "ACCEPT"; primary: true; firstFocus: true }
            Button { name: "BtnClose"; term: "Later" }
        }
    }
}
