// One end of a teleport.
import QtQuick
import Kit

Icon {
    size: 60
    glyph: "track_changes"
    color: Theme.plain
}
