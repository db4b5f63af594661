// A tester's tools; see PawnDebug.h. Players never see them, so they are in English only.
import QtQuick
import Kit

Layer {
    components: ["PawnDebug"]

    Button { name: "BtnPawnDebug"; x: Theme.marginX + 16; y: 500; width: 150; height: 84; text: "OFF" }
    Field { name: "DiceInput"; x: Theme.marginX + 200; y: 500; width: 150; characterLimit: 1 }

    Panel {
        name: "Root"
        active: false
        x: parent.width - width - Theme.marginX
        anchors.verticalCenter: parent.verticalCenter
        width: 380
        height: tools.height + 64

        Column {
            id: tools
            anchors.centerIn: parent
            spacing: Theme.gap

            Field { name: "CellsInput"; width: 320; digitsOnly: true; characterLimit: 2 }
            Button { name: "BtnMove"; text: "Move" }
            Button { name: "BtnSpawn"; text: "Spawn" }
            Button { name: "BtnAllOut"; text: "All out" }
            Button { name: "BtnClose"; text: "Close" }
        }
    }
}
