// A large choice: a picture over the term `label`. Give it a `picture`, or put a drawing inside.
import QtQuick
import Kit

Toggle {
    id: toggle
    property alias label: caption.term
    property alias picture: art.sprite
    // Where a drawing of one's own goes
    readonly property alias stage: art

    width: 280
    height: 360
    radius: Theme.panelRadius
    scaleDivider: Math.max(10, Math.max(width, height) / 20)

    Picture {
        id: art
        x: 24
        y: 24
        width: toggle.width - 48
        height: caption.y - 32
    }
    Label {
        id: caption
        x: 16
        y: toggle.height - height - 26
        width: toggle.width - 32
        size: Theme.textLarge
        header: true
        color: Theme.inkOn(toggle.color)
    }
}
