// Pictures on plain ground at fractions of a unit, some within a part scaled as a whole.
import QtQuick
import Kit

Node {
    width: 1920
    height: 1080

    component Group: Node {
        width: 800
        height: 800

        Picture { x: 10.25; y: 20.5; width: 200; sprite: "common/die" }
        Picture { x: 300.5; y: 40.75; width: 260; sprite: "brand/logo" }
        Box { x: 500.4; y: 300.6; width: 200; height: 140; radius: 30; color: Theme.gold; rim: Theme.focus; rimWidth: 6 }
        Item {
            x: 40
            y: 300
            width: 400
            height: 400
            scale: 0.87

            Picture { x: 13.3; y: 17.7; width: 180; sprite: "common/die"; color: Theme.focus }
            Box { x: 200.5; y: 210.25; width: 200; height: 200; radius: 100; color: Theme.cream }
        }
    }

    Box { anchors.fill: parent; color: Theme.night }
    Group { name: "Group"; x: 100; y: 100 }
}
