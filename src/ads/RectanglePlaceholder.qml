// The local ad network's rectangle, which fills the room that a screen keeps for it, named "Ad".
import QtQuick
import Kit

Node {
    anchors.fill: parent

    Slab { color: Theme.well; radius: 12 }
    Label { anchors.fill: parent; anchors.margins: 16; term: "Ad_placeholder"; size: Theme.textSmall; color: Theme.textSoft; wrap: true }
}
