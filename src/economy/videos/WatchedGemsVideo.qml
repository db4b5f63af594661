// See WatchedGemsVideo.h.
import QtQuick
import Kit

Popup {
    components: ["WatchedGemsVideo"]

    PopupFrame {
        title: "Diamonds"
        width: 1080
        height: 640

        Node {
            name: "Main"
            anchors.fill: parent

            CloseButton {}
            Picture { x: 80; y: 96; width: 220; sprite: "common/gem" }
            Amount { labelName: "TxtGems"; sprite: "common/gem"; x: 700; y: 84; width: 280; height: 68 }
            Label { x: 340; y: 176; width: 640; height: 60; term: "Diamonds_Rewarded"; size: Theme.textLarge; header: true }
            Label { name: "TxtGemReward"; x: 340; y: 236; width: 640; height: 90; size: Theme.textHero; header: true; color: Theme.gem; text: "0" }
            // The countdown takes its place once the cycle is used up.
            Label { x: 80; y: 350; width: 920; height: 50; term: "Watch_video_get_free_Diamonds"; color: Theme.textSoft; opacity: timer.visible ? 0 : 1 }

            Button {
                id: again
                name: "BtnWatchAgain"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 450
                width: 560
                primary: true
                firstFocus: true

                Label { name: "TxtGetDiamonds"; x: 24; y: 0; width: parent.width - 120; height: parent.height - Theme.depth; header: true; color: Theme.ink }
                Node {
                    name: "Count"
                    x: again.width - 84
                    y: (again.height - Theme.depth - 64) / 2
                    width: 64
                    height: 64

                    Box { anchors.fill: parent; radius: 32; color: Theme.danger; rim: Theme.text; rimWidth: 3 }
                    Label { name: "TxtCount"; anchors.fill: parent; header: true }
                }
            }
            Button { name: "BtnGetIt"; anchors.horizontalCenter: parent.horizontalCenter; y: 450; width: 420; term: "OK"; primary: true; firstFocus: true }
        }
        Node {
            id: timer
            name: "Timer"
            x: 80
            y: 350
            width: 920
            height: 80

            Label { width: 440; height: 80; term: "Next_Video_"; size: Theme.textLarge; align: Text.AlignRight }
            Label { name: "TxtTimer"; x: 470; width: 450; height: 80; size: Theme.textLarge; header: true; color: Theme.gold; align: Text.AlignLeft }
        }
        Node {
            name: "Secondary"
            anchors.fill: parent

            Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 80; width: 170; sprite: "common/gem" }
            Label { x: 80; y: 266; width: 920; height: 60; term: "Watch_video_get_free_Diamonds"; size: Theme.textLarge; color: Theme.textSoft }
            Button { name: "BtnBack"; anchors.horizontalCenter: parent.horizontalCenter; y: 470; width: 420; term: "Back"; firstFocus: true }
        }
    }
}
