// See PlayWithFriendsScreen.h.
import QtQuick
import Kit

Screen {
    components: ["BV::PlayWithFriendsScreen"]

    BackButton {}
    Label { name: "TxtTitle"; term: "PLAY_WITH_FRIENDS"; x: 460; y: Theme.marginY + 8; width: 840; size: Theme.textTitle; header: true; raised: true; color: Theme.gold; property bool headline: true }
    Node {
        name: "TopObject"
        x: 1320
        y: 78

        Amount { name: "CoinsImg"; labelName: "TxtCoinValue"; width: 280 }
        Amount { name: "DiamondsImg"; labelName: "TxtDiamondValue"; sprite: "common/gem"; x: 296; width: 200 }
    }
    Panel {
        x: 130
        y: 190
        width: 1660
        height: 760

        Node {
            name: "ColorSelectionPannel"
            y: 24

            Label { term: "Select_Your_Color"; x: 60; width: 900; align: Text.AlignLeft; header: true; color: Theme.textSoft }
            ToggleGroup {
                name: "TglGrp"
                x: 60
                y: 60

                Row {
                    spacing: 28

                    Repeater {
                        model: 4
                        ColorToggle { seat: index; width: 210; height: 290 }
                    }
                }
            }
        }
        Node {
            x: 1020
            y: 84
            width: 580
            height: 290

            Picture { x: 150; y: 0; width: 280; height: 170; sprite: "menu/friends" }
            Button { name: "BtnHowTo"; term: "How_to_Play_"; icon: "help_outline"; x: 40; y: 190; width: 500 }
        }
        PrivateLobbyPanel {
            name: "GameSelectionPannel"
            y: 410
            components: ["PMPLobbySelection"]
        }
    }
}
