// See CompPlayerSelction.h.
import QtQuick
import Kit

Screen {
    title: "SELECT_PLAYERS"
    components: ["CompPlayerSelction"]

    component Lineup: PlayersToggle {
        width: 600
        height: 420
        linkDown: "../../BtnNext"
    }

    BackButton {}
    Panel {
        name: "ImgBg"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 210
        width: 1460
        height: 710

        ToggleGroup {
            name: "ToggleGroup"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70

            Row {
                spacing: 80

                Lineup { name: "TglTwoPlayers"; label: "_2_PLAYERS"; sprites: ["menu/pawns/0", "menu/robot"] }
                Lineup {
                    name: "TglFourPlayers"
                    label: "_4_PLAYERS"
                    sprites: ["menu/pawns/0", "menu/robot", "menu/robot", "menu/robot"]
                }
            }
        }
        Button { name: "BtnNext"; term: "Next"; primary: true; x: 530; y: 560; width: 400 }
    }
}
