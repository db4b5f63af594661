// A choice that is on or off, with the child "Check". Below a ToggleGroup one at a time is on.
import QtQuick
import Kit

Control {
    id: toggle
    property bool isOn: false
    property alias term: caption.term
    property alias text: caption.text
    property alias icon: caption.icon
    property alias sprite: caption.sprite
    property alias size: caption.size
    property color color: isOn ? Theme.cream : Theme.quiet
    property bool showCheck: true
    // The pulse grows the toggle by this part of itself
    property real scaleDivider: Math.max(10, width / 32)

    widget: "Toggle"
    feedback: "ToggleEventHandler"
    showRing: false
    width: 320
    height: Theme.controlHeight
    opacity: interactable ? 1 : Theme.disabledOpacity

    // Made when the focus first comes, and the check when it is first on, since most toggles never show
    // them: a screen of many toggles builds a third fewer items
    Loader {
        z: 1
        anchors.fill: parent
        active: toggle.wasSelected
        sourceComponent: FocusRing {
            visible: toggle.selected
            cornerRadius: toggle.radius
        }
    }
    Slab {
        color: toggle.color
        radius: toggle.radius
    }
    Caption {
        id: caption
        color: Theme.inkOn(toggle.color)
    }
    Node {
        name: "Check"
        z: 2
        x: toggle.width - 38
        y: -14
        width: 52
        height: 52

        Loader {
            anchors.fill: parent
            active: toggle.isOn && toggle.showCheck
            sourceComponent: CheckMark {}
        }
    }
}
