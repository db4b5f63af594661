// A sunken ground for a value or a group inside a panel.
import QtQuick
import Kit

Box {
    radius: Theme.radius
    color: Theme.well
}
