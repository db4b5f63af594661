// Shown once, while the application starts.
import QtQuick
import Kit

Layer {
    Picture {
        anchors.centerIn: parent
        width: 1500
        height: 1000
        sprite: "common/glow"
        color: Theme.panelRim
        stretch: true
        sharpness: 0.25
        opacity: 0.6
    }
    Motion {
        anchors.centerIn: parent
        width: 1080
        height: 504
        period: 2.5

        Picture { anchors.fill: parent; sprite: "brand/logo" }
    }
}
