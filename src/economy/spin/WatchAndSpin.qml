// See WatchAndSpin.h. The offer first; after the video, the wheel; after the wheel, the reward.
import QtQuick
import Kit

Popup {
    components: ["WatchAndSpin"]

    PopupFrame {
        name: "Panel"
        title: "Spin_2X_your_Reward"
        width: 1000
        height: 520

        Label { name: "TxtMessage"; x: 80; y: 110; width: 840; height: 120; size: Theme.textLarge; wrap: true }
        Button { name: "BtnClose"; x: 110; y: 330; width: 360; term: "Back" }
        Button { name: "BtnWatchNow"; x: 530; y: 330; width: 360; term: "Spin"; icon: "play_circle"; primary: true }
    }

    Node {
        name: "SpinWheel"
        components: ["SpinWheel"]
        anchors.fill: parent

        Node {
            name: "Wheel"
            components: ["Wheel"]
            active: false
            anchors.fill: parent

            Picture { x: 380; y: 160; width: 760; height: 760; sprite: "common/disc"; color: Theme.cream }
            Node {
                name: "Disc"
                x: 400
                y: 180
                width: 720
                height: 720

                WheelSectors { name: "Sectors" }
            }
            Picture { x: 705; y: 485; width: 110; height: 110; sprite: "common/disc"; color: Theme.gold }
            Box { x: 738; y: 140; width: 44; height: 92; radius: 22; color: Theme.danger; rim: Theme.text; rimWidth: 5 }
            Button { name: "BtnSpin"; x: 1300; y: 480; width: 420; height: 120; term: "SPIN"; size: 52; primary: true }
        }

        Node {
            name: "RewardPopup"
            components: ["RewardPopup"]
            active: false
            anchors.fill: parent

            PopupFrame {
                name: "Panel"
                title: "You_Won_"
                width: 900
                height: 560

                Node { name: "BgLUDO"; anchors.fill: parent; anchors.margins: 24; anchors.topMargin: 72; Slab { color: Theme.plain; opacity: 0.35 } }
                Node { name: "BgSNL"; active: false; anchors.fill: parent; anchors.margins: 24; anchors.topMargin: 72; Slab { color: Theme.quiet; opacity: 0.35 } }
                Label {
                    name: "TxtReward"
                    x: 300
                    y: 100
                    width: 400
                    height: 120
                    size: 72
                    header: true
                    color: Theme.gold
                    Picture { name: "ImgCoinReward"; x: -120; y: 10; width: 100; sprite: "common/coin" }
                    Picture { name: "ImgGemReward"; active: false; x: -120; y: 10; width: 100; sprite: "common/gem" }
                }
                Picture { name: "ImgCoins"; x: 120; y: 270; width: 64; sprite: "common/coin" }
                Label { name: "TxtCoins"; x: 196; y: 270; width: 220; height: 64; size: Theme.textLarge }
                Picture { name: "ImgGems"; x: 480; y: 270; width: 64; sprite: "common/gem" }
                Label { name: "TxtGems"; x: 556; y: 270; width: 220; height: 64; size: Theme.textLarge }
                Button { name: "BtnClose"; x: 270; y: 400; width: 360; term: "Claim"; primary: true }
            }
        }
    }
}
