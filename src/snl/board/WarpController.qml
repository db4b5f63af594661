// One line of a sketch; see WarpController.h.
import QtQuick
import Kit

Box {
    property bool isSnake: false

    height: isSnake ? 20 : 10
    radius: height / 2
    color: isSnake ? Theme.danger : Theme.good
}
