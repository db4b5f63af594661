// A wide button for lists and menus: an icon, the label "Text" on the left and a mark on the right.
import QtQuick
import Kit

Control {
    id: row
    property alias term: label.term
    property alias text: label.text
    property alias size: label.size
    property alias icon: mark.glyph
    property alias trailingIcon: arrow.glyph
    // Room for what the user of the row puts on either side of the label
    property real leading: icon !== "" ? 96 : 32
    property real trailing: 76
    property color color: selected ? Theme.plain : Theme.quiet

    calm: true
    width: 640
    height: Theme.controlHeight
    opacity: interactable ? 1 : Theme.disabledOpacity

    Slab {
        color: row.color
        depth: 6
    }
    Icon {
        id: mark
        x: 30
        y: (row.height - 6 - height) / 2
        size: 44
        color: Theme.gold
    }
    Label {
        id: label
        name: "Text"
        anchors.fill: parent
        anchors.leftMargin: row.leading
        anchors.rightMargin: row.trailing
        anchors.bottomMargin: 6
        align: Text.AlignLeft
        header: true
    }
    Icon {
        id: arrow
        x: row.width - width - 20
        y: (row.height - 6 - height) / 2
        glyph: "chevron_right"
        color: Theme.textSoft
    }
}
