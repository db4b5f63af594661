// A click area over the whole screen, behind a popup's centred frame of `frameWidth` by `frameHeight`: a
// click beside the frame is its press, and one on the frame passes it by. It never takes the focus, neither
// from the remote nor under the pointer.
import QtQuick
import Kit

Control {
    property bool pointerOnly: true
    property real frameWidth
    property real frameHeight

    navigable: false
    showRing: false
    feedback: ""
    anchors.centerIn: parent
    width: 1920
    height: 1080
}
