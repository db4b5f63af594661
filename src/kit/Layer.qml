// A node that fills its parent: a group, or with a `source` the slot of a screen that loads on first use.
import QtQuick
import Kit

Node {
    anchors.fill: parent
    active: source === ""
}
