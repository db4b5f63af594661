import QtQuick
import Kit

Layer {
    // Laid out small and shown three times as large, from its top left corner
    Node {
        x: 300
        y: 300
        width: 100
        height: 50
        scale: 3
        transformOrigin: Item.TopLeft

        Box { anchors.fill: parent; color: "#ff208040"; rim: "#ffe0c040"; rimWidth: 2 }
    }
}
