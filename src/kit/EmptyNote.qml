// Stands in the middle of a list that has no rows; code switches it on.
import QtQuick
import Kit

Layer {
    property alias sprite: picture.sprite
    property alias term: note.term

    name: "Empty"
    active: false

    Picture { id: picture; anchors.centerIn: parent; anchors.verticalCenterOffset: -60; width: 240 }
    Label {
        id: note
        term: "Nothing_here_yet"
        anchors.top: picture.bottom
        anchors.topMargin: Theme.gap
        x: 2 * Theme.gap
        width: parent.width - 4 * Theme.gap
        wrap: true
        size: Theme.textLarge
        color: Theme.textSoft
    }
}
