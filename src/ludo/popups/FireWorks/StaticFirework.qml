// Fireworks that stand still, on both sides of the results.
import QtQuick
import Kit

Layer {
    Repeater {
        model: [[190, 220, 320], [1730, 250, 340], [170, 640, 220], [1750, 700, 240]]

        Picture {
            x: modelData[0] - width / 2
            y: modelData[1] - width / 2
            width: modelData[2]
            sprite: "results/burst"
            color: [Theme.gold, Theme.gem, Theme.danger, Theme.gold][index]
        }
    }
}
