// A text. Give it a `term` (a name from Locale.h) or a `text`; code reaches it as Text when it has a name.
// With a width it shrinks to fit, down to the smallest readable size.
import QtQuick
import Kit

Node {
    id: label
    property string term
    property var values: []
    property alias text: face.text
    property alias color: face.color
    property int size: Theme.textBody
    property bool header: false
    // With `wrap`, the height follows the text unless one is given
    property bool wrap: false
    property alias align: face.horizontalAlignment
    property alias verticalAlign: face.verticalAlignment
    // Lifts the text off a busy ground
    property bool raised: false
    readonly property alias textWidth: face.contentWidth
    readonly property bool clipped: face.truncated || face.contentWidth > width + 1

    property string fontName: header ? "header" : "normal"
    property bool bold: false
    property alias italic: face.font.italic

    name: term !== "" ? "Lbl" + term : ""
    widgets: term !== "" ? ["Text", "LocalizeMe"] : ["Text"]
    implicitWidth: Math.ceil(natural.implicitWidth)
    implicitHeight: Math.ceil(wrap ? natural.implicitHeight : size * 1.4)

    // Measures the text at its full size, which the drawn one cannot do while it is being fitted
    Text {
        id: natural
        visible: false
        width: label.wrap ? label.width : undefined
        text: face.text
        font: face.font
        textFormat: Text.PlainText
        wrapMode: face.wrapMode
    }
    Text {
        id: face
        anchors.centerIn: parent
        width: label.width
        // Hindi and Arabic lines are taller than their letters
        height: label.wrap ? label.height : label.height + label.size
        color: Theme.text
        textFormat: Text.PlainText
        font.family: Theme.fonts[label.fontName].family
        font.weight: label.bold ? Font.Bold : Theme.fonts[label.fontName].weight
        font.pixelSize: label.size
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.textSmall
        wrapMode: label.wrap ? Text.Wrap : Text.NoWrap
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        style: label.raised ? Text.Raised : Text.Normal
        styleColor: Theme.night
    }
}
