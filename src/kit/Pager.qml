// Pages side by side in "Viewport/Content", each as large as the pager, with a dot for each below it.
// See Pager.h.
import QtQuick
import Kit

Node {
    id: pager
    default property alias pages: row.data
    readonly property int count: row.children.length
    // In pages; set by the component
    property real position: 0

    widgets: ["Pager"]

    data: [
        Node {
            name: "Viewport"
            anchors.fill: parent
            clip: true

            Node {
                name: "Content"
                x: -Math.round(pager.position * pager.width)

                Row {
                    id: row
                    // The page in view, or between which two: pages ask, to draw only while in view
                    readonly property real shownPage: pager.position
                }
            }
        },
        Node {
            name: "Scrollbar"
            anchors.horizontalCenter: parent.horizontalCenter
            y: pager.height + 20
            width: dots.width

            Row {
                id: dots
                spacing: 16

                Repeater {
                    model: pager.count

                    Box { width: 18; height: 18; radius: 9; color: index === Math.round(pager.position) ? Theme.gold : Theme.panelRim }
                }
            }
        }
    ]
}
