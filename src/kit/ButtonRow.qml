// A popup's buttons, side by side along its bottom edge.
import QtQuick
import Kit

Node {
    default property alias content: row.data
    property alias spacing: row.spacing

    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    anchors.bottomMargin: 56
    width: row.width
    height: row.height

    data: Row {
        id: row
        spacing: 56
    }
}
