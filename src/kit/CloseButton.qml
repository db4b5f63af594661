// The cross on the top right corner of a popup's frame.
import QtQuick
import Kit

IconButton {
    name: "BtnClose"
    icon: "close"
    x: parent.width - width + 20
    y: -20
    width: 84
    color: Theme.danger
}
