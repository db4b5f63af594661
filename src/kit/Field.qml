// A text field. Selecting it opens the on-screen keyboard. `placeholder` is a term.
import QtQuick
import Kit

Control {
    id: field
    property string text
    property alias placeholder: hint.term
    property alias placeholderText: hint.text
    property int characterLimit: 0
    property bool digitsOnly: false
    property bool multiline: false

    widget: "InputField"
    feedback: "InputFieldEventHandler"
    width: 560
    height: 84
    opacity: interactable ? 1 : Theme.disabledOpacity

    Box {
        anchors.fill: parent
        radius: field.radius
        color: Theme.cream
    }
    Label {
        id: hint
        name: "Placeholder"
        anchors.fill: shown
        opacity: field.text === "" ? 1 : 0
        align: Text.AlignLeft
        verticalAlign: shown.verticalAlign
        wrap: field.multiline
        color: Theme.inkSoft
    }
    Label {
        id: shown
        name: "Text"
        anchors.fill: parent
        anchors.margins: field.multiline ? 20 : 0
        anchors.leftMargin: 30
        anchors.rightMargin: 68
        align: Text.AlignLeft
        verticalAlign: field.multiline ? Text.AlignTop : Text.AlignVCenter
        wrap: field.multiline
        text: field.text
        header: true
        color: Theme.ink
    }
    Icon {
        x: field.width - width - 20
        y: field.multiline ? 20 : (field.height - height) / 2
        size: 36
        glyph: "edit"
        color: Theme.inkSoft
    }
}
