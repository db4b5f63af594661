// A push button. The main action of a screen is `primary`. With only an icon, make it square.
import QtQuick
import Kit

Control {
    id: button
    property alias term: caption.term
    property alias text: caption.text
    property alias icon: caption.icon
    property alias sprite: caption.sprite
    property alias size: caption.size
    property bool primary: false
    property color color: primary ? Theme.gold : Theme.plain

    width: 320
    height: Theme.controlHeight
    opacity: interactable ? 1 : Theme.disabledOpacity

    Slab {
        color: button.color
        radius: button.radius
    }
    Caption {
        id: caption
        color: Theme.inkOn(button.color)
    }
}
