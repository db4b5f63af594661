// See ResultPanel.h.
import QtQuick
import Kit

Node {
    id: podium
    readonly property real stepWidth: width / 3
    // Set by the component
    property int stepCount: 3
    readonly property real shift: stepCount === 2 ? stepWidth / 2 : 0

    name: "Podium"
    components: ["Podium"]
    width: 510
    height: 480

    Picture { x: podium.shift - 15; y: -70; width: 540; sprite: "results/rays"; color: Theme.gold }
    Repeater {
        model: 3

        Node {
            id: step
            name: "Place" + (index + 1)
            x: podium.stepWidth * [1, 0, 2][index] + podium.shift + 3
            y: podium.height - height
            width: podium.stepWidth - 6
            height: [220, 165, 125][index]

            Slab { color: index === 0 ? Theme.plain : Theme.quiet; radius: 20 }
            Box { width: step.width; height: 22; radius: 11; color: Theme.cream }
            Crown { anchors.horizontalCenter: parent.horizontalCenter; y: (step.height + 10 - height) / 2; width: 100; place: index + 1 }
            Picture {
                name: "Token"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 26 - height
                width: index === 0 ? 190 : 150
                height: width * 1.23
            }
        }
    }
}
