// See LevelUpPopUp.h.
import QtQuick
import Kit

Popup {
    components: ["LevelUpPopUp"]

    Node {
        name: "BG"
        components: ["LevelUpAnimationHandler"]
        anchors.fill: parent

        PopupFrame {
            id: frame
            name: "BG"
            title: "Level_Up"
            width: 1000
            height: 660
            // Lower than the middle, so that the star above the ribbon stays inside the screen's margin.
            anchors.verticalCenterOffset: 40

            Node {
                name: "XPContainer"
                x: 80
                y: 90
                width: 840
                height: 110

                Node {
                    name: "Star"
                    width: 110
                    height: 110
                    Picture { anchors.fill: parent; sprite: "common/star" }
                    Label { name: "Level"; anchors.fill: parent; anchors.topMargin: 10; size: 36; header: true; color: Theme.ink }
                }
                Node {
                    name: "FillBoundry"
                    x: 140
                    y: 25
                    width: 700
                    height: 60
                    Well { anchors.fill: parent }
                    Node {
                        name: "Fill"
                        anchors.fill: parent
                        Label { name: "CurrentXPText"; anchors.fill: parent; size: Theme.textBody; header: true }
                    }
                }
            }
            Node {
                name: "Mask"
                x: 80
                y: 230
                width: 840
                height: 200

                Node {
                    name: "Data"
                    anchors.fill: parent
                    Label { name: "RewardsText"; term: "Rewards_"; x: 0; y: 0; width: 840; size: Theme.textLarge; header: true }
                    Node {
                        name: "CoinsSection"
                        x: 120
                        y: 80
                        width: 280
                        height: 100
                        Picture { x: 0; y: 10; width: 80; sprite: "common/coin" }
                        Label { name: "CoinsValue"; x: 100; width: 180; height: 100; size: 52; header: true; color: Theme.gold }
                    }
                    Node {
                        name: "DiamondsSection"
                        x: 460
                        y: 80
                        width: 280
                        height: 100
                        Picture { x: 0; y: 10; width: 80; sprite: "common/gem" }
                        Label { name: "DiamondValues"; x: 100; width: 180; height: 100; size: 52; header: true; color: Theme.gold }
                    }
                }
            }
            // Beside the spin button while that is offered, else in the middle.
            Button { name: "OkayBtn"; x: spin.visible ? 120 : 320; y: 490; width: 360; primary: true; Label { name: "Text"; term: "OKAY"; anchors.fill: parent; header: true; color: Theme.ink } }
        }
        Node {
            name: "StarGroup"
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.marginY
            width: 140
            height: 140
            Node {
                name: "Centre"
                anchors.fill: parent
                Picture { anchors.fill: parent; sprite: "common/star" }
                Label { name: "Level"; anchors.fill: parent; anchors.topMargin: 14; size: 48; header: true; color: Theme.ink }
            }
        }
        Button { name: "ShareFbBtn"; active: false; x: 200; y: 900; width: 300; Label { name: "ShareText"; term: "Share"; anchors.fill: parent; header: true } }
        // In the frame's bottom row, to the right of Okay.
        Button { id: spin; name: "WatchVideoBtn"; x: frame.x + 520; y: frame.y + 490; width: 360; term: "Spin"; icon: "play_circle" }
    }
}
