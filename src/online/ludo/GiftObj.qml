// A gift that flies from the sender's picture to the receiver's, and then plays. See ProfileServerPlayer.h.
import QtQuick
import Kit

Node {
    id: gift
    // Set by the component: the gift's number from 1, and whether it plays
    property int animId: 0
    property bool playing: false

    width: 96
    height: 96

    Picture { name: "Pic"; anchors.fill: parent; sprite: "common/star"; opacity: gift.playing ? 0.85 : 1 }
}
