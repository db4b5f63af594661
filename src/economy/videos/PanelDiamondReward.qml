// The free-diamonds tile of the stores; see WatchedGemsVideo.h. It stands beside the gem packs and has
// their shape; once the cycle is used up its button shows the countdown instead of the badge.
import QtQuick
import Kit

Node {
    components: ["PanelDiamondReward"]
    width: 300
    height: 400

    Panel { anchors.fill: parent; rim: Theme.good }
    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 40; width: 150; sprite: "common/gem" }
    Box {
        x: parent.width / 2 + 30
        y: 130
        width: 64
        height: 64
        radius: 32
        color: Theme.good
        rim: Theme.text
        rimWidth: 3

        Icon { anchors.centerIn: parent; size: 40; glyph: "smart_display" }
    }
    Label { x: 20; y: 210; width: parent.width - 40; height: 70; term: "Free_Diamonds"; size: Theme.textLarge; header: true; color: Theme.gold }
    Button {
        name: "BtnBuy"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 296
        width: parent.width - 40
        color: Theme.good

        Label { name: "TxtButton"; anchors.fill: parent; anchors.leftMargin: 16; anchors.rightMargin: 16; anchors.bottomMargin: Theme.depth; term: "Watch_Now"; size: Theme.textLarge; header: true }
        Label { name: "TxtTimer"; active: false; anchors.fill: parent; anchors.leftMargin: 16; anchors.rightMargin: 16; anchors.bottomMargin: Theme.depth; size: Theme.textLarge; header: true }
    }
    Node {
        name: "Count"
        x: parent.width - 52
        y: -12
        width: 64
        height: 64

        Box { anchors.fill: parent; radius: 32; color: Theme.danger; rim: Theme.text; rimWidth: 3 }
        Label { name: "TxtCount"; anchors.fill: parent; header: true }
    }
}
