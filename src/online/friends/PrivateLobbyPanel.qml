// The create and join tabs of a private room, in either game: the stake stepper with Create, or the code
// field with Join. The selector component goes on this node.
import QtQuick
import Kit
import "../lobby"

Node {
    id: panel
    property alias codeLinkUp: field.linkUp

    width: 1540
    height: 330

    Row {
        x: 60
        spacing: 24

        RoomTab { name: "BtnCreate"; term: "Create_Room" }
        RoomTab { name: "BtnJoin"; term: "Join_Room" }
    }
    Layer {
        name: "CreateRoom"

        LobbyStepper { x: 60; y: 116; showsPrize: false }
        Button { name: "BtnCreateRoom"; term: "Create"; icon: "add_circle"; primary: true; x: 1060; y: 130; width: 420; height: 112 }
    }
    Layer {
        name: "JoinRoom"
        active: false

        Label { term: "Room_Code"; x: 60; y: 110; width: 900; align: Text.AlignLeft; color: Theme.textSoft }
        Field { id: field; name: "InputField"; x: 60; y: 160; width: 900; height: 100; characterLimit: 8; digitsOnly: true; placeholder: "Room_Code" }
        Button { name: "BtnJoinRoom"; term: "Join"; icon: "login"; primary: true; x: 1060; y: 154; width: 420; height: 112 }
    }
}
