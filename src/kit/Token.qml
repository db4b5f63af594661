// The picture of a pawn, by TokenColor.
import QtQuick
import Kit

Picture {
    property int tokenColor: 0

    sprite: "menu/pawns/" + tokenColor
    height: width * 4 / 3
}
