// See PMPLobbySelection.h.
import QtQuick
import Kit
import "../friends"

Screen {
    components: ["SNL::PMPLobbySelection"]

    Node {
        name: "GameSelectionPanel"
        anchors.fill: parent

        BackButton {}
        Label { term: "PLAY_WITH_FRIENDS"; x: 460; y: Theme.marginY + 8; width: 840; size: Theme.textTitle; header: true; raised: true; color: Theme.gold; property bool headline: true }
        Amount { labelName: "TxtCoins"; iconName: "ImgCoins"; x: 1536; y: 78; width: 280 }
        Panel {
            x: 130
            y: 190
            width: 1660
            height: 760

            Picture { x: 620; y: 60; width: 420; height: 280; sprite: "menu/friends" }
            PrivateLobbyPanel { y: 400 }
        }
    }
}
