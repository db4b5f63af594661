// See WaitingForPlayerScreenOMP4p.h.
import QtQuick
import Kit

Screen {
    components: ["DeviceTimer", "WaitingForPlayerScreenOMP4p"]
    title: "Searching_for_players_"

    component Opponent: RoomSeat {
        SearchReel {
            Avatar { name: "ImgPic"; active: false; anchors.fill: parent; sprite: "Avatar/Avatars/00" }
        }
    }

    Label { name: "TxtGamemode"; x: 360; y: 160; width: 1200; size: Theme.textLarge; header: true }
    RoomBack { withWindow: true }
    RoomSwitches {}

    // Only the places that show take room, so the row stays centred as it fills.
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 250
        spacing: 50

        RoomSeat {
            name: "Player1"
            rim: Theme.gold

            Node {
                name: "Bg"
                anchors.fill: parent

                Avatar { name: "ImgPic"; anchors.fill: parent; rim: Theme.gold; sprite: "Avatar/Avatars/00" }
            }
        }
        Opponent { name: "P2" }
        Opponent { name: "P3" }
        Opponent { name: "P4" }
    }
    RoomClock { x: 845; y: 680 }
    RoomPot { x: 1140; y: 725 }
    Label { name: "TxtPlayerCount"; x: 560; y: 930; width: 800; color: Theme.textSoft }
}
