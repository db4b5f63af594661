// One item of the inbox. A plain one takes the focus too, or the remote could not scroll to it.
import QtQuick
import Kit

Control {
    id: item
    // Set by the inbox
    property bool isTappable: false

    calm: true
    width: 1380
    height: Math.max(180, lines.height + 60)

    Slab { color: item.selected ? Theme.plain : Theme.quiet; depth: 6 }
    Picture { x: 40; y: 28; width: 116; sprite: item.isTappable ? "common/globe" : "notices/megaphone" }
    Column {
        id: lines
        x: 190
        y: (item.height - 6 - height) / 2
        width: 1080
        spacing: 6

        Label { name: "TxtHeading"; width: lines.width; align: Text.AlignLeft; size: Theme.textLarge; header: true; color: Theme.gold }
        Label { name: "TxtMsg"; width: lines.width; height: Math.min(implicitHeight, 480); align: Text.AlignLeft; wrap: true }
        Label { name: "TxtSupportEmailID"; active: false; width: lines.width; align: Text.AlignLeft; header: true; color: Theme.gem }
    }
    Icon { visible: item.isTappable; x: item.width - 84; y: (item.height - height) / 2; glyph: "open_in_new"; color: Theme.textSoft }
}
