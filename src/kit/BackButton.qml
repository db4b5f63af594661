// The way back for a mouse, in the top left corner of a screen.
import QtQuick
import Kit

IconButton {
    name: "BtnBack"
    icon: "arrow_back"
    x: Theme.marginX + 16
    y: Theme.marginY + 16
    width: 84
}
