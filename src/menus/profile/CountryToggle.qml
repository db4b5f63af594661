// A row of the country list. There are hundreds, so it is made of fewer parts than the kit's Toggle.
import QtQuick
import Kit

Control {
    id: row
    property bool isOn: false
    property real scaleDivider: 30

    widget: "Toggle"
    feedback: "ToggleEventHandler"
    width: 312
    height: 76
    radius: 18

    Box {
        anchors.fill: parent
        radius: row.radius
        color: row.isOn ? Theme.cream : row.selected ? Theme.plain : Theme.quiet
    }
    Node {
        name: "FlagBg"
        Picture { name: "Item Flag"; x: 14; y: 14; width: 64; height: 48; radius: 8 }
    }
    Node {
        name: "CountryNameHolder"

        Label {
            name: "Item Label"
            x: 92
            width: 214
            height: row.height
            size: 26
            wrap: true
            header: true
            align: Text.AlignLeft
            color: row.isOn ? Theme.ink : Theme.text
        }
    }
}
