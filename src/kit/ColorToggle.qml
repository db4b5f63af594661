// The choice of a pawn's colour. `seat` is a TokenColor, which also names it: "TglBlue".
import QtQuick
import Kit

PictureToggle {
    property int seat: 0
    readonly property string colorName: ["Blue", "Red", "Green", "Yellow", "Orange", "Violet"][seat]

    name: "Tgl" + colorName
    label: "Colour_" + colorName
    picture: "menu/pawns/" + seat
}
