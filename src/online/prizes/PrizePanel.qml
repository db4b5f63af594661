// The frame of a prize panel: the button that shows it, the markers it slides between, and the main
// panel, whose contents come from the user.
import QtQuick
import Kit

Node {
    id: frame
    default property alias content: main.data
    property int panelWidth: 620

    width: 1920
    height: 1080

    Node { name: "TopPos"; x: (frame.width - frame.panelWidth) / 2; y: -160; width: frame.panelWidth; height: 120 }
    Node { name: "BottomPos"; x: (frame.width - frame.panelWidth) / 2; y: 20; width: frame.panelWidth; height: 120 }
    // Beside the match's back button, where neither game puts a seat.
    IconButton { name: "BtnPanel"; icon: "emoji_events"; x: Theme.marginX + 124; y: Theme.marginY + 16; width: 84 }
    Button {
        id: main
        name: "MainPanel"
        x: (frame.width - frame.panelWidth) / 2
        y: -160
        width: frame.panelWidth
        height: 120
        radius: Theme.panelRadius
        color: Theme.panel

        IconButton { name: "BtnBack"; icon: "arrow_back"; x: 14; y: 14; width: 92; height: 92 }
    }
}
