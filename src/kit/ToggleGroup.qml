// Of the toggles below, one at a time is on.
import QtQuick
import Kit

Node {
    widgets: ["ToggleGroup"]
    implicitWidth: childrenRect.width
    implicitHeight: childrenRect.height
}
