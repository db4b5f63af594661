// The on-screen keyboard; see Keyboard.h.
import QtQuick
import Kit

Popup {
    id: keyboard
    // Set by the component
    property string page: "lower"
    readonly property var pages: ({
        lower: "1234567890qwertyuiopasdfghjkl@zxcvbnm_-.",
        upper: "1234567890QWERTYUIOPASDFGHJKL@ZXCVBNM_-.",
        signs: "1234567890!?#$%&*()+=/:;'\",<>@[]{}^~|_-."
    })
    readonly property real coveredHeight: height - body.y

    focusLayer: Theme.keyboardLayer
    components: ["Keyboard"]

    component KeyButton: Button {
        // Keeps the pulse of a wide key off its neighbours
        property real scaleDivider: Math.max(10, width / 12)

        width: 104
        height: 84
        radius: 18
        color: selected ? Theme.plain : Theme.quiet
    }

    Panel {
        id: body
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.marginY + 14
        width: column.width + 96
        height: column.height + 88

        Column {
            id: column
            anchors.centerIn: parent
            spacing: 22

            // What the field asks for, since the keyboard may cover it
            Label { name: "TxtPrompt"; width: keys.width; header: true; color: Theme.gold }
            Box {
                width: keys.width
                height: 96
                radius: Theme.radius
                color: Theme.cream

                Label {
                    name: "TxtEntry"
                    anchors.fill: parent
                    anchors.leftMargin: 30
                    anchors.rightMargin: 30
                    size: Theme.textLarge
                    wrap: true
                    header: true
                    color: Theme.ink
                }
            }
            Node {
                id: keys
                name: "Keys"
                width: grid.width
                height: grid.height

                Grid {
                    id: grid
                    columns: 10
                    spacing: 18

                    Repeater {
                        model: 40

                        KeyButton {
                            name: index
                            text: keyboard.pages[keyboard.page].charAt(index)
                        }
                    }
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 18

                KeyButton { name: "BtnShift"; icon: "keyboard_capslock"; color: keyboard.page === "upper" ? Theme.cream : selected ? Theme.plain : Theme.quiet }
                KeyButton { name: "BtnSigns"; size: Theme.textBody; text: keyboard.page === "signs" ? "abc" : "?!#" }
                KeyButton { name: "BtnSpace"; width: 348; icon: "space_bar" }
                KeyButton { name: "BtnClear"; icon: "delete" }
                KeyButton { name: "BtnErase"; width: 226; icon: "backspace" }
                KeyButton { name: "BtnDone"; width: 226; term: "OK"; color: Theme.gold }
            }
        }
    }
}
