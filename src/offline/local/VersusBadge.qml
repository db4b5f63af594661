// Stands between opponents.
import QtQuick
import Kit

Box {
    id: badge

    width: 120
    height: width
    radius: width / 2
    color: Theme.night
    rim: Theme.gold
    rimWidth: 5

    Label { anchors.fill: parent; anchors.margins: 10; term: "Versus"; size: badge.width * 0.4; header: true; color: Theme.gold }
}
