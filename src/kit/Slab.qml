// A rounded face with a soft edge of depth: the body of every control and card.
import QtQuick
import Kit

Item {
    id: slab
    property color color: Theme.plain
    property real radius: Theme.radius
    property int depth: Theme.depth

    anchors.fill: parent

    Rectangle {
        y: slab.depth
        width: slab.width
        height: slab.height
        radius: slab.radius
        color: Theme.shadow
    }
    Rectangle {
        anchors.fill: parent
        radius: slab.radius
        color: Qt.darker(slab.color, 1.55)
    }
    Rectangle {
        width: slab.width
        height: slab.height - slab.depth
        radius: slab.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(slab.color, 1.2) }
            GradientStop { position: 0.55; color: slab.color }
            GradientStop { position: 1; color: Qt.darker(slab.color, 1.08) }
        }
    }
}
