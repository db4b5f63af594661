// A glyph of the icon font, by its name there: "settings", "arrow_back".
import QtQuick
import Kit

Node {
    id: icon
    property alias glyph: face.text
    property alias color: face.color
    property int size: 48

    width: size
    height: size

    Text {
        id: face
        anchors.centerIn: parent
        color: Theme.text
        textFormat: Text.PlainText
        font.family: Theme.iconFont
        font.pixelSize: icon.size
    }
}
