// What a control says: an icon or a sprite, and the label "Text", centred side by side.
import QtQuick
import Kit

Item {
    id: caption
    property alias term: label.term
    property alias text: label.text
    property alias size: label.size
    property string icon
    property string sprite
    property color color: Theme.text
    readonly property bool hasText: label.text !== ""
    readonly property real markWidth: icon !== "" || sprite !== "" ? Math.round(size * 1.35) : 0
    readonly property real gap: hasText && markWidth > 0 ? 14 : 0

    anchors.fill: parent
    anchors.bottomMargin: Theme.depth

    Icon {
        id: mark
        x: Math.round((caption.width - caption.markWidth - caption.gap - (caption.hasText ? label.textWidth : 0)) / 2)
        anchors.verticalCenter: parent.verticalCenter
        size: Math.max(1, caption.markWidth)
        glyph: caption.icon
        color: caption.color

        Picture {
            anchors.fill: parent
            sprite: caption.sprite
        }
    }
    Label {
        id: label
        name: "Text"
        anchors.fill: parent
        anchors.leftMargin: Math.min(20, caption.width / 10) + caption.markWidth + caption.gap
        anchors.rightMargin: Math.min(20, caption.width / 10)
        header: true
        size: Theme.textLarge
        color: caption.color
    }
}
