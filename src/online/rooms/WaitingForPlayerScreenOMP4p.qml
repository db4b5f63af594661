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

    RoomSeat {
        name: "Player1"
        x: 270
        y: 250
        rim: Theme.gold

        Node {
            name: "Bg"
            anchors.fill: parent

            Avatar { name: "ImgPic"; anchors.fill: parent; rim: Theme.gold; sprite: "Avatar/Avatars/00" }
        }
    }
    Opponent { name: "P2"; x: 620; y: 250 }
    Opponent { name: "P3"; x: 970; y: 250 }
    Opponent { name: "P4"; x: 1320; y: 250 }
    RoomClock { x: 845; y: 680 }
    RoomPot { x: 885; y: 480 }
    Label { name: "TxtPlayerCount"; x: 560; y: 930; width: 800; color: Theme.textSoft }
}
