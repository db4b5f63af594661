// Keeps what is inside it moving; see engine/ui/Effects.h. `amount` is in degrees for "sway", in units
// for "bob" and "nudge", and a share for "pulse" and "blink".
import QtQuick
import Kit

Node {
    id: mover
    default property alias content: drifting.data
    property string motion: "bob"
    property real period: 1.2
    property real amount: 10
    property real phase: 0
    // Set by the engine
    property alias driftX: drifting.x
    property alias driftY: drifting.y

    name: "Motion"
    widgets: ["Motion"]

    data: Item {
        id: drifting
        width: mover.width
        height: mover.height
    }
}
