// The body that the notices share: a picture over its top edge, a heading, and a message that it grows with.
import QtQuick
import Kit

PopupFrame {
    id: frame
    property alias sprite: picture.sprite
    property alias heading: heading
    property alias message: message
    // Room under the message for more
    property real extra: 0

    name: "ImgBg"
    anchors.verticalCenterOffset: 46
    width: 1100
    height: message.y + message.height + extra + 208

    Picture { anchors.centerIn: picture; width: 380; sprite: "common/glow"; color: Theme.gold; opacity: 0.45 }
    Picture { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: -104; width: 210 }
    Label {
        id: heading
        name: "TxtHeader"
        x: 120
        y: 118
        width: frame.width - 240
        size: Theme.textTitle
        header: true
        color: Theme.gold
    }
    Label {
        id: message
        name: "TxtMesage"
        x: 70
        y: 212
        width: frame.width - 140
        height: Math.min(Math.max(implicitHeight, 64), 430)
        size: 34
        wrap: true
    }
}
