// Turns while something is awaited.
import QtQuick
import Kit

Motion {
    name: "Spinner"
    motion: "spin"
    period: 1
    width: 120
    height: width

    Picture {
        anchors.fill: parent
        sprite: "common/spinner"
        color: Theme.gold
    }
}
