// A progress bar; code fills it as an Image.
import QtQuick
import Kit

Node {
    id: bar
    property real fillAmount: 0
    property color color: Theme.gold

    widgets: ["Image"]
    width: 240
    height: 20

    Well {
        anchors.fill: parent
        radius: height / 2
    }
    Box {
        visible: bar.fillAmount > 0
        width: Math.max(height, bar.width * bar.fillAmount)
        height: bar.height
        radius: height / 2
        color: bar.color
    }
}
