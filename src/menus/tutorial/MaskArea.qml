// The cut-outs of a root's hints, which are put inside, and the dimmed "Bg" around the one that shows.
import QtQuick
import Kit

Layer {
    id: area
    // A cut-out sets this when it appears
    property rect hole
    readonly property int reach: 4000

    name: "MaskArea"

    component Dim: Rectangle { color: Theme.hintShade }

    Layer {
        name: "Bg"
        active: false

        Dim { x: -area.reach; y: area.hole.y - height; width: 2 * area.reach; height: area.reach }
        Dim { x: -area.reach; y: area.hole.bottom; width: 2 * area.reach; height: area.reach }
        Dim { x: area.hole.x - width; y: area.hole.y; width: area.reach; height: area.hole.height }
        Dim { x: area.hole.right; y: area.hole.y; width: area.reach; height: area.hole.height }
    }
}
