// A stretch of the route before and after a move. `before` and `after` list the TokenColors on each of its
// four squares; `captured` lists those sent back to their bases.
import QtQuick
import Kit

Item {
    id: diagram
    property var before: []
    property var after: []
    property var captured: []
    property int roll: 1
    property int roller: 0
    // A square that is not plain: "safe", "base" or "home"
    property int specialAt: -1
    property string special

    width: 720
    height: 500

    component Stretch: Row {
        id: stretch
        property var squares: []
        x: 30
        spacing: 8

        Repeater {
            model: 4

            Item {
                id: square
                readonly property var tokens: stretch.squares[index] || []
                readonly property string kind: index === diagram.specialAt ? diagram.special : ""
                width: 160
                height: 150

                Slab { color: square.kind === "base" || square.kind === "home" ? Theme.seats[diagram.roller] : Theme.cream; radius: 18 }
                Picture {
                    anchors.centerIn: parent
                    width: 140
                    sprite: square.kind === "safe" ? "common/star" : square.kind === "home" ? "Boards/Sprites/0/2" : ""
                }
                Row {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -4
                    spacing: square.tokens.length > 2 ? -28 : -10

                    Repeater {
                        model: square.tokens
                        Token { tokenColor: modelData; width: square.tokens.length > 2 ? 70 : square.tokens.length > 1 ? 80 : 96 }
                    }
                }
            }
        }
    }

    Stretch { y: 20; squares: diagram.before }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 196
        spacing: 16

        DiceFace { width: 112; value: diagram.roll; roller: diagram.roller }
        Icon { y: 12; size: 88; glyph: "arrow_downward"; color: Theme.gold }
        Repeater {
            model: diagram.captured

            Token {
                tokenColor: modelData
                width: 80

                Box {
                    x: 40
                    y: 62
                    width: 48
                    height: 48
                    radius: 24
                    color: Theme.danger
                    rim: Theme.text
                    rimWidth: 3

                    Icon { anchors.centerIn: parent; size: 34; glyph: "close" }
                }
            }
        }
    }
    Stretch { y: 330; squares: diagram.after }
}
