// Says that the server's next turn is late. It leaves the focus on the board.
import QtQuick
import Kit

Layer {
    Panel {
        anchors.centerIn: parent
        width: 760
        height: 150

        Spinner { x: 36; y: 30; width: 90 }
        Label { x: 150; y: 20; width: 570; height: 110; wrap: true; term: "Waiting_For_Next_Turn"; size: Theme.textLarge }
    }
}
