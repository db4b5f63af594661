// See PrivateRoom.h.
import QtQuick
import Kit

Screen {
    components: ["WaitingForPlayerScreen"]
    title: "PLAY_WITH_FRIENDS"

    RoomBack {}
    RoomSwitches {}
    RoomCode { x: 580; y: 150 }
    Label { name: "TxtGamemode"; x: 360; y: 270; width: 1200; header: true }

    PrivateSeat { name: "P1"; x: 270; y: 340; canInvite: false; rim: Theme.gold }
    PrivateSeat { name: "P2"; x: 620; y: 340 }
    PrivateSeat { name: "P3"; x: 970; y: 340 }
    PrivateSeat { name: "P4"; x: 1320; y: 340 }

    Label {
        name: "TxtStartGame"
        term: "will_start_the_game"
        x: 560
        y: 800
        width: 800
        color: Theme.textSoft

        Label { name: "TxtOwnerName"; x: 0; y: -40; width: 800; header: true }
    }
    RoomPot { x: 885; y: 560 }
    Button { name: "BtnPlay"; term: "PLAY"; primary: true; active: false; x: 760; y: 876; width: 400 }
    IconButton { name: "BtnInfo"; icon: "info_outline"; x: 1540; y: 860 }
    Label { name: "TxtPlayerCount"; x: 160; y: 880; width: 560; align: Text.AlignLeft; color: Theme.textSoft }
    Layer { name: "PanelInfoPwf"; active: false; source: "online/prizes/PanelInfoPwf" }
}
