// See OnlineSelectionScreen.h.
import QtQuick
import Kit

Screen {
    components: ["OnlineSelectionScreen"]

    component Heading: Label {
        x: 60
        width: 900
        align: Text.AlignLeft
        header: true
        color: Theme.textSoft
    }

    BackButton {}
    Label { name: "TxtTitle"; term: "ONLINE_MULTIPLAYER"; x: 460; y: Theme.marginY + 8; width: 840; size: Theme.textTitle; header: true; raised: true; color: Theme.gold; property bool headline: true }
    Node {
        name: "TopObject"
        x: 1320
        y: 78

        Amount { name: "CoinsImg"; labelName: "CoinText"; width: 280 }
        Amount { name: "DiamondsImg"; labelName: "DiamondText"; sprite: "common/gem"; x: 296; width: 200 }
    }
    Panel {
        x: 130
        y: 190
        width: 1660
        height: 760

        Node {
            name: "ColourSelectionPannel"
            y: 24

            Heading { term: "Select_Your_Color" }
            ToggleGroup {
                name: "TglGrp"
                x: 60
                y: 60

                Row {
                    spacing: 28

                    Repeater {
                        model: 4
                        ColorToggle { seat: index; isOn: index === 0; width: 210; height: 290 }
                    }
                }
            }
        }
        Node {
            name: "PlayerSelectionPannel"
            x: 1030
            y: 24

            Label { term: "Match_Players"; width: 580; align: Text.AlignLeft; header: true; color: Theme.textSoft }
            ToggleGroup {
                name: "TglGrp"
                y: 60

                Row {
                    spacing: 28

                    PlayersToggle { name: "Tgl2p"; players: 2; label: "_2_PLAYERS"; width: 276; height: 290 }
                    PlayersToggle { name: "Tgl4p"; players: 4; label: "_4_PLAYERS"; width: 276; height: 290 }
                }
            }
        }
        Node {
            name: "GameSelectionPannel"
            y: 410
            components: ["LobbySelection"]

            Heading { term: "SELECT_LOBBY" }
            LobbyStepper { x: 60; y: 60 }
            Button { name: "BtnPlay"; term: "PLAY"; icon: "play_arrow"; primary: true; x: 1120; y: 84; width: 420; height: 112 }
        }
    }
}
