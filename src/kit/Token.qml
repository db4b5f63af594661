// The picture of a pawn, by TokenColor.
import QtQuick
import Kit

Picture {
    property int tokenColor: 0

    sprite: "Store/PawnBase/0/" + tokenColor
    height: width * 4 / 3
}
