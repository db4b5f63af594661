// See BuddiesStoreScreen.h: one pack of buddy slots.
import QtQuick
import Kit

Node {
    components: ["BuddiesStorePrefab"]
    width: 1228
    height: 130

    Panel { anchors.fill: parent }
    Node {
        name: "ImgBG"
        x: 40
        width: 760
        height: parent.height
        Label { name: "Text"; anchors.fill: parent; align: Text.AlignLeft; size: Theme.textLarge; header: true }
    }
    Button {
        name: "BtnBuy"
        anchors.verticalCenter: parent.verticalCenter
        x: parent.width - width - 30
        width: 340
        primary: true
        Label { name: "Text"; anchors.fill: parent; header: true; color: Theme.ink }
    }
}
