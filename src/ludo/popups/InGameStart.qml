// See InGameStart.h. Only the lights of the strip blink: a large flashing area is hard on the eyes.
import QtQuick
import Kit

Layer {
    focusLayer: Theme.screenLayer
    components: ["InGameStart"]

    Rectangle {
        anchors.centerIn: parent
        width: 1920
        height: 220
        color: Theme.panel

        Rectangle { width: parent.width; height: 40; color: Theme.gold }
        Rectangle { y: 180; width: parent.width; height: 40; color: Theme.gold }
        Repeater {
            model: 60

            Box { x: 22 + 64 * Math.floor(index / 2); y: index % 2 ? 190 : 10; width: 20; height: 20; radius: 10; color: Theme.edgeOf(Theme.gold) }
        }
        Row {
            anchors.centerIn: parent
            spacing: 48

            Picture { width: 120; rotation: -12; sprite: "common/die" }
            Label { height: 120; term: "GAME_START"; size: Theme.textHero; header: true; raised: true }
            Picture { width: 120; rotation: 12; sprite: "common/die" }
        }
        Layer {
            name: "imgStrip"

            Repeater {
                model: 60

                Picture { x: 64 * Math.floor(index / 2); y: index % 2 ? 168 : -12; width: 64; sprite: "common/spark" }
            }
        }
    }
}
