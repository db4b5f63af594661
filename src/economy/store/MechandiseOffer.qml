// See Store.h: the tile that leads to the merchandise shop.
import QtQuick
import Kit

Node {
    width: 500
    height: 470

    Panel { anchors.fill: parent }
    Label { term: "Merchandise"; x: 20; y: 120; width: 460; height: 160; size: Theme.textLarge; header: true; wrap: true; color: Theme.gold }
    Node {
        name: "ImgYellowBg"
        x: 20; y: 244; width: 460; height: 210
        Button { name: "BtnBuy"; term: "Shop"; anchors.horizontalCenter: parent.horizontalCenter; y: 104; width: 380; primary: true }
    }
}
