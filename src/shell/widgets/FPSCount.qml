// See Meters.h.
import QtQuick
import Kit

Box {
    components: ["FPSCount"]
    x: 10
    y: 10
    width: 250
    height: 200
    radius: Theme.radius
    color: Theme.text

    Well { anchors.fill: parent; anchors.margins: 12 }
    Label { name: "TxtRate"; anchors.fill: parent; header: true }
    // With a mouse it can be moved out of the way of what it measures.
    DragHandler {}
}
