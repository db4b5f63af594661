// See InstallAndEarn.h: one promoted game.
import QtQuick
import Kit

Node {
    components: ["PromoAppPrefabData"]
    width: 440
    height: 600

    Node {
        name: "ImgBorder"
        anchors.fill: parent
        Panel { anchors.fill: parent }
        Picture { name: "ImgAdd"; x: 20; y: 20; width: 400; height: 300; sprite: "common/die" }
        Label { name: "Text"; x: 20; y: 340; width: 400; height: 110; size: Theme.textLarge; header: true; wrap: true; color: Theme.gold }
        Button { name: "BtnClaim"; term: "Install_and_Earn"; anchors.horizontalCenter: parent.horizontalCenter; y: 470; width: 380; primary: true }
    }
}
