// See SaleOffer.h: one discounted offer on the store's offers tab.
import QtQuick
import Kit

Node {
    components: ["SaleOffer"]
    width: 500
    height: 470

    Panel { anchors.fill: parent }
    Node {
        name: "ImgRedBg"
        x: 20; y: 18; width: 460; height: 64
        Slab { color: Theme.danger; radius: 35 }
        Label { name: "TxtSide"; anchors.fill: parent; size: Theme.textBody; header: true; color: Theme.cream }
    }
    Node {
        name: "ImgBlueStrip"
        x: 20; y: 96; width: 460; height: 140
        Well { anchors.fill: parent }
        Label {
            name: "TxtTitle"
            anchors.fill: parent
            anchors.leftMargin: 110
            size: 52
            header: true
            color: Theme.gold
            Picture { name: "ImgCoins"; x: -100; anchors.verticalCenter: parent.verticalCenter; width: 90; sprite: "common/coin" }
            Picture { name: "ImgDiamonds"; x: -100; anchors.verticalCenter: parent.verticalCenter; width: 90; sprite: "common/gem" }
        }
        Node {
            name: "ComboOffer"
            anchors.fill: parent
            Row {
                anchors.centerIn: parent
                spacing: 12
                Picture { width: 70; sprite: "common/gem"; anchors.verticalCenter: parent.verticalCenter }
                Label { name: "TxtDiamonds"; width: 110; size: Theme.textLarge; header: true; color: Theme.gold }
                Picture { width: 70; sprite: "common/coin"; anchors.verticalCenter: parent.verticalCenter }
                Label { name: "TxtCoins"; width: 150; size: Theme.textLarge; header: true; color: Theme.gold }
            }
        }
    }
    Node {
        name: "ImgYellowBg"
        x: 20; y: 244; width: 460; height: 210
        Label { name: "TxtOgPrice"; y: 0; width: parent.width; height: 50; size: Theme.textSmall; color: Theme.textSoft }
        Label { name: "TxtEndsIn"; y: 46; width: parent.width; height: 50; size: Theme.textSmall; color: Theme.textSoft }
        Node { name: "TxtOfferPrice" }
        Button {
            name: "BtnBuy"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 104
            width: 380
            primary: true
            Label { name: "Text"; anchors.fill: parent; header: true; color: Theme.ink }
        }
    }
}
