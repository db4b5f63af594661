// A scrolling grid; code adds rows to "Viewport/Content" and reaches it as ScrollView. For a list of
// texts without buttons set `takesFocus`, so that the remote can scroll it.
import QtQuick
import Kit

Node {
    id: list
    default property alias content: grid.data
    property alias columns: grid.columns
    property alias spacing: grid.spacing
    // Inside the clipped area, so that focus rings are whole
    property int padding: 36
    readonly property real innerWidth: width - 2 * padding
    // The width of what it holds, padding included: a list as wide as that needs no scrolling sideways
    readonly property alias contentWidth: content.width
    property bool takesFocus: false
    property bool showBar: true
    // Set by the engine
    property bool selected: false
    property real scrollX: 0
    property real scrollY: 0

    widgets: takesFocus ? ["ScrollView", "ScrollKeys"] : ["ScrollView"]

    data: [
        FocusRing {
            visible: list.selected
        },
        Node {
            name: "Viewport"
            anchors.fill: parent
            clip: true

            Node {
                id: content
                name: "Content"
                readonly property alias constraintCount: grid.columns
                container: grid
                x: -Math.min(list.scrollX, Math.max(0, width - list.width))
                y: -Math.min(list.scrollY, Math.max(0, height - list.height))
                width: grid.width
                height: grid.height

                Grid {
                    id: grid
                    columns: 1
                    spacing: 22
                    padding: list.padding
                }
            }
        },
        Box {
            readonly property real track: list.height - 2 * list.padding
            visible: list.showBar && content.height > list.height
            x: list.width - 12
            y: list.padding + (track - height) * -content.y / Math.max(1, content.height - list.height)
            width: 8
            height: Math.max(48, track * list.height / Math.max(1, content.height))
            radius: 4
            color: Theme.panelRim
        }
    ]
}
