// The crown of a finishing place, from 1: gold, silver, bronze or plain, with the label of its number.
import QtQuick
import Kit

Picture {
    id: crown
    property int place: 1
    property alias labelName: number.name

    sprite: "common/places/" + Math.max(0, Math.min(3, place - 1))
    width: 120
    height: Math.round(width * 5 / 6)

    Label {
        id: number
        anchors.horizontalCenter: parent.horizontalCenter
        y: crown.height * 0.57 - height / 2
        size: Math.max(Theme.textSmall, crown.width * 0.32)
        header: true
        color: Theme.ink
        text: crown.place
    }
}
