// The choice of how many play: `players` pawns in a row, or the `sprites` given.
import QtQuick
import Kit

PictureToggle {
    id: toggle
    property int players: 2
    property var sprites: Array.from({ length: players }, (_, seat) => "menu/pawns/" + seat)

    Row {
        id: row
        readonly property real each: Math.min(toggle.stage.height * 0.75, toggle.stage.width / toggle.sprites.length)
        anchors.centerIn: toggle.stage

        Repeater {
            model: toggle.sprites

            Picture { width: row.each; height: row.each * 4 / 3; sprite: modelData }
        }
    }
}
