// See OMPLobbySelection.h.
import QtQuick
import Kit

Screen {
    title: "SELECT_ROOM"
    components: ["SNL::OMPLobbySelection"]

    BackButton {}
    Node {
        name: "Panel"
        anchors.fill: parent

        Amount { labelName: "TxtCoins"; iconName: "ImgCoins"; x: 1536; y: 78; width: 280 }
        Panel { x: 130; y: 190; width: 1660; height: 780 }
        Node {
            name: "RoomGrid"
            container: grid
            x: 215
            y: 238

            Grid {
                id: grid
                columns: 3
                spacing: 40
            }
        }
    }
}
