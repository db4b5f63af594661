// A dice that shows `value`, in the colour of the TokenColor `roller`.
import QtQuick
import Kit

Picture {
    id: face
    property int value: 1
    property int roller: 0

    sprite: "Dice/dicevalueAnim/" + (7 + value)
    color: Theme.seats[roller]

    Picture { anchors.fill: parent; sprite: "Dice/dicevalueAnimWhiteDots/" + (7 + face.value) }
}
