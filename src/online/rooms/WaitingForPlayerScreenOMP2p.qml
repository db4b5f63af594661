// See WaitingForPlayerScreenOMP2p.h.
import QtQuick
import Kit

Screen {
    components: ["DeviceTimer", "WaitingForPlayerScreenOMP2p"]
    title: "Searching_for_players_"

    Label { name: "TxtGamemode"; x: 360; y: 160; width: 1200; size: Theme.textLarge; header: true }
    RoomBack { withWindow: true }
    RoomSwitches {}

    Node {
        name: "PlayerInfo"
        x: 420
        y: 260

        RoomSeat {
            name: "Player1"
            rim: Theme.gold

            Node {
                name: "Bg"
                anchors.fill: parent

                Avatar { name: "ImgPic"; anchors.fill: parent; rim: Theme.gold; sprite: "Avatar/Avatars/00" }
            }
        }
        Label { term: "Versus"; x: 420; y: 120; width: 240; size: Theme.textHero; header: true; raised: true; color: Theme.gold }
        Panel { x: 780; width: 300; height: 400 }
        SearchReel {
            x: 820
            y: 36

            Avatar { name: "ImgPic"; active: false; anchors.fill: parent; sprite: "Avatar/Avatars/00" }
            Node {
                name: "NameHolder"
                x: -20
                y: 254
                width: 260
                height: 80

                Box { anchors.fill: parent; radius: 20; color: Theme.well }
                Label { name: "TxtOtherName"; anchors.centerIn: parent; width: 236; header: true }
            }
        }
    }
    RoomClock { x: 845; y: 680 }
    RoomPot { x: 885; y: 510 }
    Label { name: "TxtPlayerCount"; x: 560; y: 930; width: 800; color: Theme.textSoft }
}
