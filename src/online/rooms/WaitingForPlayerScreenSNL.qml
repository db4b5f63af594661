// See PrivateRoom.h.
import QtQuick
import Kit

Screen {
    components: ["SNL::WaitingForPlayerScreenSNL"]
    title: "PLAY_WITH_FRIENDS"

    RoomBack {}
    RoomSwitches {}
    RoomCode { x: 580; y: 150 }
    Label { name: "TxtEntryAmount"; x: 360; y: 270; width: 1200; header: true }

    PrivateSeat { name: "P1"; x: 420; y: 340; canInvite: false; rim: Theme.gold }
    Label { term: "Versus"; x: 840; y: 460; width: 240; size: Theme.textHero; header: true; raised: true; color: Theme.gold }
    PrivateSeat { name: "P2"; x: 1200; y: 340 }

    Label { name: "TxtStartGame"; active: false; term: "waiting_for_opponent_to_join_"; x: 560; y: 790; width: 800; color: Theme.textSoft }
    RoomPot { x: 885; y: 600 }
    IconButton { name: "BtnInfo"; icon: "info_outline"; x: 1540; y: 860 }
    Label { name: "TxtPlayerCount"; x: 160; y: 880; width: 560; align: Text.AlignLeft; color: Theme.textSoft }
    Layer { name: "PanelInfoPwf"; active: false; source: "online/prizes/PanelInfoPwfSnl" }
    Layer { name: "QuitRoomPopup"; source: "online/rooms/QuitRoomPopup" }
}
