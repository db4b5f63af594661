// A setting shown as two buttons in one place, NAME + "On" and NAME + "Off". See SwitchButtons.h.
import QtQuick
import Kit

Node {
    id: setting
    property string iconOn
    property string iconOff
    property bool firstFocus: false

    widgets: ["SwitchButtons"]
    width: 168
    height: 84

    Repeater {
        model: 2

        Control {
            id: side
            readonly property bool isOn: index === 0

            name: setting.name + (isOn ? "On" : "Off")
            active: isOn
            firstFocus: setting.firstFocus
            anchors.fill: parent
            radius: height / 2

            Box {
                anchors.fill: parent
                radius: side.radius
                color: side.isOn ? Theme.good : Theme.well
                rim: side.isOn ? Qt.lighter(Theme.good, 1.25) : Theme.panelRim
                rimWidth: 3
            }
            Item {
                x: side.isOn ? side.width - width - 8 : 8
                y: 7
                width: side.height - 16
                height: width

                Slab {
                    color: side.isOn ? Theme.cream : Theme.inkSoft
                    radius: width / 2
                    depth: 4
                }
                Icon {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -2
                    size: 42
                    glyph: side.isOn ? setting.iconOn : setting.iconOff
                    color: Theme.ink
                }
            }
        }
    }
}
