// The stake of an online table between minus and plus: the lobby's colour, its entry and, with
// `showsPrize`, what its winner takes. The count of players online runs beneath.
import QtQuick
import Kit

Node {
    id: lobby
    property bool showsPrize: true

    width: 900
    height: 200

    Stepper {
        width: lobby.width
        height: 140

        Layer {
            name: "LobbyLists"

            Picture { name: "ImgColor"; x: 2; y: 2; width: 136; sprite: "common/glow"; sharpness: 0.6 }
            Picture { x: 34; y: 34; width: 72; sprite: "common/coin" }
            Label {
                name: "EntryValueText"
                x: 150
                y: lobby.showsPrize ? 10 : 0
                width: lobby.width - 2 * 120 - 170
                height: lobby.showsPrize ? 64 : 140
                align: Text.AlignLeft
                size: Theme.textLarge
                header: true
            }
            Row {
                visible: lobby.showsPrize
                x: 150
                y: 74
                spacing: 14

                Label { term: "Win_Amount_"; width: implicitWidth; height: 56; color: Theme.textSoft }
                Label { name: "WinAmountText"; width: 300; height: 56; align: Text.AlignLeft; size: Theme.textLarge; header: true; color: Theme.gold }
            }
            Label {
                name: "PlayerCount"
                x: -120
                y: 156
                width: lobby.width
                height: 44
                size: Theme.textSmall
                color: Theme.textSoft
            }
        }
    }
}
