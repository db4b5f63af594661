// A rounded face with a soft edge of depth: the body of every control and card.
import QtQuick
import Kit

Item {
    id: slab
    property color color: Theme.plain
    property real radius: Theme.radius
    property int depth: Theme.depth

    anchors.fill: parent

    Box {
        y: slab.depth
        width: slab.width
        height: slab.height
        radius: slab.radius
        color: Theme.shadow
    }
    Box {
        anchors.fill: parent
        radius: slab.radius
        color: Theme.edgeOf(slab.color)
    }
    Box {
        width: slab.width
        height: slab.height - slab.depth
        radius: slab.radius
        color: slab.color
        topColor: Qt.lighter(slab.color, 1.2)
    }
}
