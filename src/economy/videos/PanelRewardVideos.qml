// The free-coins tile of the stores; see WatchedCoinsVideo.h. It stands beside the coin packs and has
// their shape, with a video on its coin and a green button, since it costs nothing.
import QtQuick
import Kit

Node {
    components: ["PanelRewardVideos"]
    width: 300
    height: 400

    Panel { anchors.fill: parent; rim: Theme.good }
    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 40; width: 150; sprite: "common/coin" }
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
    Label { x: 20; y: 210; width: parent.width - 40; height: 70; term: "Free_Coins"; size: Theme.textLarge; header: true; color: Theme.gold }
    Button {
        name: "BtnBuy"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 296
        width: parent.width - 40
        term: "Watch_Now"
        color: Theme.good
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
