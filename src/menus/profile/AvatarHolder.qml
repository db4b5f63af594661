// A cell of the avatar grid; see ProfileImageSelection.h.
import QtQuick
import Kit

Control {
    id: cell
    property bool outlined: false

    components: ["ImageButton"]
    width: 108
    height: width
    radius: width / 2

    Layer {
        name: "ImageButton"
        Avatar { name: "ImageButton"; anchors.fill: parent; anchors.margins: 3; rim: cell.outlined ? Theme.gold : Theme.panelRim }
    }
    // Only the chosen one has it, made when chosen
    Loader {
        z: 2
        x: cell.width - 36
        y: -6
        active: cell.outlined
        sourceComponent: CheckMark { width: 42 }
    }
}
