// Dims all that lies under a popup, also while the popup is still growing.
import QtQuick
import Kit

Rectangle {
    anchors.centerIn: parent
    width: 1920 * 16
    height: 1080 * 16
    color: Theme.shade
}
