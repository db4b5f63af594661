// See LMPLoadSavedGame.h.
import QtQuick
import Kit

Node {
    components: ["SavedGamesMode"]
    width: 1588
    height: 196

    component Player: Node {
        id: player
        // Set by the component
        property int tokenColor: 0
        active: false
        width: 226
        height: 66

        Box { anchors.fill: parent; radius: 18; color: Qt.darker(Theme.seats[player.tokenColor], 2.4); rim: Theme.seats[player.tokenColor]; rimWidth: 3 }
        Token { name: "ImgTokenImage"; tokenColor: player.tokenColor; x: 10; y: 7; width: 39 }
        Label { name: "TxtPlayerName"; x: 52; width: 166; height: 66; wrap: true; size: Theme.textSmall; header: true }
    }
    component Players: Node {
        active: false
        width: 226
        height: 196

        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 14
            Player { name: "Player1" }
            Player { name: "Player2" }
        }
    }
    component Detail: Label {
        x: 32
        width: 460
        align: Text.AlignLeft
        size: Theme.textSmall
        color: Theme.textSoft
    }

    Well { anchors.fill: parent }
    Detail { name: "TxtTitle"; y: 28; size: 36; header: true; color: Theme.text }
    Detail { name: "TxtDayDateTime"; y: 92 }
    Detail { name: "TxtGameType"; y: 130 }
    Node {
        name: "Players"
        x: 510
        width: 706
        height: 196

        Row {
            anchors.centerIn: parent
            spacing: 14
            Players { name: "Col1" }
            Label { name: "TxtVS"; term: "Versus"; width: 80; height: 196; header: true; color: Theme.gold }
            Players { name: "Col2" }
            Players { name: "Col3" }
        }
    }
    Button { name: "BtnPlay"; icon: "play_arrow"; size: 48; primary: true; x: 1256; y: 50; width: 156 }
    IconButton { name: "BtnDeleteGame"; icon: "delete"; color: Theme.danger; x: 1456; y: 50; width: 92 }
}
