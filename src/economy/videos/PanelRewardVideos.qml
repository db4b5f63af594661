// The free-coins tile of the stores; see WatchedCoinsVideo.h.
import QtQuick
import Kit

Node {
    components: ["PanelRewardVideos"]
    width: 380
    height: 300

    Slab { color: Theme.quiet }
    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 20; width: 120; sprite: "common/coin" }
    Label { x: 20; y: 140; width: parent.width - 40; height: 50; term: "Free_Coins"; header: true }
    Button { name: "BtnBuy"; x: 30; y: 196; width: parent.width - 60; term: "Watch_Now"; primary: true }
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
