// See LMPSingleGame.h.
import QtQuick
import Kit

Screen {
    title: "CHOOSE_COLOR_AND_NAME"
    components: ["LMPSingleGame"]

    component Count: Toggle {
        width: 124
        size: 48
    }
    component Seats: Node {
        active: false
        x: 60
        y: 184
        width: 1540
        height: 476
    }
    // Loaded when first shown, as the seats of three are, since a player who wants that many seats comes
    // to them at most once
    component SeatGrid: Seats {
        property int players
        property string rows
        name: players + "P"
        source: "offline/local/SeatGrid"
    }

    BackButton {}
    Panel {
        name: "ImagDynamicBg"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 178
        width: 1660
        height: 832

        Layer {
            name: "TopContent"

            Node {
                name: "Bot"
                x: 1340
                y: 50
                width: 260
                height: 92

                Well { anchors.fill: parent; radius: height / 2 }
                Picture { x: 28; y: 8; width: 76; sprite: "menu/robot" }
                Label { name: "Text"; x: 110; width: 124; height: 92; size: Theme.textLarge; header: true }
            }
        }
        Seats {
            name: "2P"
            components: ["LMPColorSelectionTwoP"]
            ColorSets {}
        }
        Seats { name: "3P"; source: "offline/local/ThreeSeats" }
        SeatGrid { players: 4; rows: "LMPColorSelectionFourP" }
        SeatGrid { players: 5; rows: "LMPColorSelectionFiveP" }
        SeatGrid { players: 6; rows: "LMPColorSelectionSixP" }
        Layer {
            name: "BottomContent"

            Label { term: "Players"; x: 60; y: 50; width: 330; height: 84; align: Text.AlignRight; size: Theme.textLarge; header: true }
            ToggleGroup {
                name: "TglPlayerGroup"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 50

                Row {
                    spacing: 40

                    Count { name: "TglTwoPlayer"; text: "2" }
                    Count { name: "TglThreePlayer"; text: "3" }
                    Count { name: "TglFourPlayer"; text: "4" }
                    Count { name: "TglFivePlayer"; text: "5" }
                    Count { name: "TglSixPlayer"; text: "6" }
                }
            }
            Button {
                name: "BtnLoadSavedGame"
                term: "Load_Saved_Games"
                icon: "folder_open"
                size: Theme.textBody
                x: 60
                y: 696
                width: 460
            }
            Button { name: "BtnPlay"; term: "PLAY"; icon: "play_arrow"; primary: true; x: 630; y: 696; width: 400 }
        }
    }

    // Loaded when first shown, which is once per installation
    Layer { name: "BotTutorial"; source: "offline/local/BotTutorial" }
}
