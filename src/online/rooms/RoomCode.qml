// The code of a private room, and the button that shares it.
import QtQuick
import Kit

Node {
    name: "RoomCodeParent"
    width: 760
    height: 110

    Label { term: "Room_Code_"; width: 260; height: 110; align: Text.AlignRight; header: true; color: Theme.textSoft }
    Node {
        name: "ImgBgRoomCode"
        x: 280
        width: 340
        height: 110

        Well { anchors.fill: parent }
        Label { name: "TxtRoomCodeValues"; anchors.centerIn: parent; width: 310; size: Theme.textLarge; header: true; color: Theme.gold }
    }
    Node {
        name: "BtnShare"
        x: 650
        y: 7

        IconButton { name: "Share"; icon: "share"; width: 96 }
    }
}
