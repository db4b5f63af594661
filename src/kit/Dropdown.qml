// A choice among texts that code gives; see Dropdown.h. Its list opens over it, reaching `listHeight` down.
import QtQuick
import Kit

Control {
    id: dropdown
    property real listHeight: 560

    widget: "Dropdown"
    calm: true
    z: options.visible ? 1 : 0
    width: 560
    height: 84

    Box {
        anchors.fill: parent
        radius: dropdown.radius
        color: Theme.cream
    }
    Label {
        name: "Text"
        anchors.fill: parent
        anchors.leftMargin: 30
        anchors.rightMargin: 80
        align: Text.AlignLeft
        header: true
        color: Theme.ink
    }
    Icon { x: dropdown.width - 66; y: (dropdown.height - height) / 2; size: 56; glyph: "expand_more"; color: Theme.inkSoft }

    Popup {
        id: options
        name: "Options"
        active: false
        z: 2
        components: ["Modal"]

        Panel { anchors.fill: list; anchors.margins: -12 }
        List { id: list; name: "List"; width: dropdown.width; height: dropdown.listHeight; spacing: 20; padding: 44 }
    }
}
