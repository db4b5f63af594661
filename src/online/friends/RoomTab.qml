// A tab button of the private rooms, with the children that show it chosen or not.
import QtQuick
import Kit

Button {
    width: 300
    height: 80
    size: Theme.textBody
    color: on.visible ? Theme.gold : Theme.quiet

    Layer { id: on; name: "BackGroundOn"; active: false }
    Layer { name: "BackGroundOff" }
}
