// See Store.h: one pack of coins or gems bought for real money.
import QtQuick
import Kit

Node {
    id: tile
    components: ["PanelLiveStore"]
    // Set by the component
    property bool isGems: false
    // Five of them fill a row of the store: the packs and the free tile
    width: 300
    height: 400

    Panel { anchors.fill: parent }
    Picture {
        name: "ImgIcon"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        width: 150
        sprite: tile.isGems ? "common/gem" : "common/coin"
    }
    Node {
        name: "InnerBg"
        x: 20
        y: 210
        width: parent.width - 40
        height: 70
        Label { name: "Text"; anchors.fill: parent; size: 44; header: true; color: Theme.gold }
    }
    Button {
        name: "BtnBuy"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 296
        width: parent.width - 40
        primary: true
        Label { name: "Text"; anchors.fill: parent; header: true; color: Theme.ink }
    }
}
