// The four-player board, small, for a RulePage. What is put inside is placed in the board's own units from
// its middle; a square is 72 wide.
import QtQuick
import Kit

Item {
    id: sketch
    default property alias marks: middle.data
    readonly property real unit: width / 1200

    anchors.centerIn: parent
    width: 520
    height: width

    // Centred on a place of the board
    component Tile: Picture {
        property point at
        property real span: 72

        x: at.x * sketch.unit - width / 2
        y: at.y * sketch.unit - height / 2
        width: span * sketch.unit
        stretch: true
    }

    data: [
        Picture { anchors.fill: parent; sprite: "Boards/Ground/4" },
        Item {
            anchors.centerIn: parent

            Repeater {
                model: 4

                Item {
                    id: arm
                    readonly property color color: Theme.seats[index]
                    rotation: 90 * index

                    Tile { at: Qt.point(-324, 324); span: 432; sprite: "Boards/Sprites/0/0"; color: arm.color }
                    Box { x: -470 * sketch.unit; y: 178 * sketch.unit; width: 292 * sketch.unit; height: width; radius: 24; color: Theme.cream }
                    Repeater {
                        model: [[-72, 432], [0, 432], [0, 360], [0, 288], [0, 216], [0, 144]]
                        Tile { at: Qt.point(modelData[0], modelData[1]); sprite: "Boards/Sprites/0/1"; color: arm.color }
                    }
                    Tile { at: Qt.point(0, 54); span: 216; height: width / 2; sprite: "Boards/Sprites/0/3"; color: arm.color }
                    Tile { at: Qt.point(-72, 432); span: 62; rotation: -arm.rotation; sprite: "Boards/Sprites/0/4" }
                    Tile { at: Qt.point(-360, 72); span: 66; rotation: -arm.rotation; sprite: "Boards/Sprites/0/4"; color: Theme.gold }
                }
            }
            Tile { span: 80; sprite: "Boards/Sprites/0/2" }
        },
        Item { id: middle; anchors.centerIn: parent }
    ]
}
