// See WatchedCoinsVideo.h. The main view lies on "Bg"; the secondary view, shown when the cycle was used
// up before the popup opened, has a frame of its own.
import QtQuick
import Kit

Popup {
    components: ["WatchedCoinsVideo"]

    PopupFrame {
        name: "Bg"
        title: "Free_Coins"
        width: 1160
        height: 700
    }
    Node {
        name: "Main"
        anchors.centerIn: parent
        width: 1160
        height: 700

        CloseButton {}
        Picture { x: 70; y: 100; width: 200; sprite: "common/coin" }
        Amount { labelName: "TxtCoins"; x: 820; y: 84; width: 280; height: 68 }
        Node {
            name: "Reward"
            x: 300
            y: 170
            width: 800
            height: 150

            Label { name: "TxtRewarded"; width: 800; height: 50; term: "Rewarded"; size: Theme.textLarge; header: true }
            Picture { name: "TxtRewardCoin"; x: 20; y: 66; width: 64; sprite: "common/coin" }
            Label { name: "TxtReward"; x: 100; y: 56; width: 600; height: 84; size: Theme.textTitle; header: true; color: Theme.gold }
        }
        Node {
            name: "ReduceTime"
            x: 300
            y: 170
            width: 800
            height: 150

            Label { anchors.fill: parent; term: "Each_video_takes_an_hour_off"; size: Theme.textLarge; wrap: true }
        }
        Label { name: "TxtBonus"; x: 300; y: 330; width: 800; height: 50; term: "Video_Pack_Bonus"; color: Theme.good; header: true }
        Node {
            name: "NextVideo"
            x: 80
            y: 390
            width: 1000
            height: 70

            Label { width: 490; height: 70; term: "Next_Video_"; size: Theme.textLarge; align: Text.AlignRight }
            Label { name: "TextTimer"; x: 520; width: 480; height: 70; size: Theme.textLarge; header: true; color: Theme.gold; align: Text.AlignLeft }
        }
        Button {
            id: again
            name: "BtnWatchAgain"
            x: 80
            y: 510
            width: 560
            primary: true
            firstFocus: true

            Label { name: "TxtGetXCoins"; x: 24; width: parent.width - 120; height: parent.height - Theme.depth; header: true; color: Theme.ink }
            Node {
                name: "Counter"
                x: again.width - 84
                y: (again.height - Theme.depth - 64) / 2
                width: 64
                height: 64

                Box { anchors.fill: parent; radius: 32; color: Theme.danger; rim: Theme.text; rimWidth: 3 }
                Label { name: "TxtCount"; anchors.fill: parent; header: true }
            }
        }
        Button {
            name: "BtnReduceTime"
            x: 80
            y: 510
            width: 560
            primary: true
            firstFocus: true

            Label { name: "Text"; anchors.fill: parent; anchors.bottomMargin: Theme.depth; term: "Reduce_Time"; header: true; color: Theme.ink }
        }
        Button {
            name: "BtnVideoPack"
            x: 680
            y: 510
            width: 400

            Label { x: 16; width: 200; height: parent.height - Theme.depth; term: "Buy_Video_Pack"; size: Theme.textSmall; wrap: true }
            Node {
                name: "Price"
                x: 224
                width: 160
                height: parent.height - Theme.depth

                Label { name: "TxtPrice"; anchors.fill: parent; header: true; color: Theme.gold; text: "Loading.." }
            }
        }
    }
    PopupFrame {
        name: "SecondUi"
        title: "Next_Video"
        width: 1000
        height: 560

        Label { x: 60; y: 90; width: 880; height: 100; term: "Each_video_takes_an_hour_off"; size: Theme.textLarge; wrap: true }
        Node {
            name: "NextVideo"
            x: 60
            y: 220
            width: 880
            height: 80

            Label { name: "TextTimer"; anchors.fill: parent; size: Theme.textHero; header: true; color: Theme.gold }
        }
        Button { name: "BtnBack"; x: 80; y: 400; width: 380; term: "Back" }
        Button { name: "BtnReduceTime"; x: 540; y: 400; width: 380; term: "Reduce_Time"; icon: "play_arrow"; primary: true; firstFocus: true }
    }
}
