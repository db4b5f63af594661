// Stands in for the pawns of a shared cell: a disc with a number for each seat that is there.
import QtQuick
import Kit

Picture {
    active: false
    stretch: true
    color: Theme.ink
    width: discs.width + 16
    height: discs.height + 16

    Node {
        name: "Circle"
        anchors.fill: parent

        Grid {
            id: discs
            anchors.centerIn: parent
            columns: 2
            spacing: 2

            Repeater {
                model: 6

                Picture {
                    id: disc
                    name: index
                    width: 50
                    sprite: "match/disc"

                    Label { name: "Count"; anchors.fill: parent; size: 36; header: true; color: Theme.inkOn(disc.color) }
                }
            }
        }
    }
}
