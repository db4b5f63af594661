// One received custom message: the sender's picture and the text.
import QtQuick
import Kit

Node {
    width: 1000
    height: 110

    Node {
        name: "ProfileMask"
        width: 96
        height: 96

        Picture { name: "ProfileImage"; anchors.fill: parent; sprite: "Avatar/Avatars/00" }
    }
    Label {
        name: "Text"
        x: 120
        width: parent.width - 120
        height: parent.height
        wrap: true
        align: Text.AlignLeft
    }
}
