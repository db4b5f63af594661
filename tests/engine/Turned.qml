// The same long picture turned by the item and turned as it is made, side by side, at two angles.
import QtQuick
import Kit

Node {
    width: 1920
    height: 1080

    Repeater {
        model: [[90, 300], [30, 800]]

        Item {
            readonly property var angle: modelData[0]
            y: modelData[1]
            width: 1920
            height: 400

            Picture { x: 300; y: 140; width: 360; height: 120; stretch: true; sprite: "brand/logo"; rotation: parent.angle }
            Picture { x: 1260; y: 140; width: 360; height: 120; stretch: true; sprite: "brand/logo"; turn: parent.angle }
        }
    }
}
