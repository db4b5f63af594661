// See LMPPlayerSelectionSNL.h.
import QtQuick
import Kit

Screen {
    title: "SELECT_PLAYERS"
    components: ["LMPPlayerSelectionSNL"]

    component Lineup: PlayersToggle {
        name: "p" + players
        width: 400
        height: 260
    }

    BackButton {}
    Panel {
        name: "Panel"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 190
        width: 1460
        height: 810

        ToggleGroup {
            name: "Toggles"
            x: 70
            y: 54

            Row {
                spacing: 60

                Lineup { players: 2; label: "_2_PLAYERS" }
                Lineup { players: 3; label: "_3_PLAYERS" }
                Lineup { players: 4; label: "_4_PLAYERS" }
            }
        }
        Repeater {
            model: 4

            Node {
                name: "Player" + index
                x: 70 + index % 2 * 680
                y: 364 + Math.floor(index / 2) * 144
                width: 640
                height: 124

                Well { anchors.fill: parent; rim: Theme.seats[index]; rimWidth: 3 }
                Token { tokenColor: index; x: 24; y: 12; width: 76 }
                Field { name: "Name"; x: 140; y: 20; width: 476; placeholderText: "Player" + (index + 1); characterLimit: 12 }
            }
        }
        Button { name: "BtnPlay"; term: "Play"; primary: true; x: 530; y: 672; width: 400 }
    }
}
