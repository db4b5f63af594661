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
    // Loaded when first shown, since a player who wants that many seats comes to them at most once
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
        Seats {
            name: "3P"
            components: ["LMPColorSelectionThreeP"]

            Repeater {
                model: 3

                SeatRow {
                    id: seat
                    x: 90
                    y: index * 166
                    width: 1360

                    ToggleGroup {
                        name: "TglGroupPlayer"
                        x: 160
                        y: 26

                        Repeater {
                            model: 4

                            Toggle {
                                id: choice
                                required property int index
                                name: "Toggle" + index
                                x: index * 142
                                width: 108
                                isOn: index === seat.index

                                Token { tokenColor: choice.index; x: 26; y: 5; width: 56 }
                            }
                        }
                    }
                }
            }
        }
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

    Popup {
        name: "BotTutorial"
        active: false
        components: ["BotTutorialPopup"]

        // Code centres this on a bot toggle
        Node {
            name: "Panel"
            width: 108
            height: 92

            Slab { color: Theme.cream }
            Picture { x: 16; y: 4; width: 76; sprite: "menu/robot" }
            Motion {
                x: -104
                y: 2
                motion: "nudge"
                Icon { size: 88; glyph: "arrow_forward"; color: Theme.gold }
            }
            Panel {
                x: -680
                y: -150
                width: 560
                height: 370

                Label { term: "NOW_YOU_CAN_ADD_BOTS_IF_THERE_"; x: 36; y: 28; width: 488; height: 180; size: 34; wrap: true; header: true }
                Button { name: "BtnOkay"; term: "OKAY"; primary: true; x: 140; y: 230; width: 280 }
            }
        }
    }
}
