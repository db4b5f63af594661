// The badge on what is chosen.
import QtQuick
import Kit

Box {
    id: mark

    z: 2
    width: 52
    height: width
    radius: width / 2
    color: Theme.good
    rim: Theme.text
    rimWidth: Math.round(width / 13)

    Icon {
        anchors.centerIn: parent
        size: Math.round(mark.width * 0.65)
        glyph: "check"
    }
}
