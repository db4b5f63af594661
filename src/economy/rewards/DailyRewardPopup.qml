// See DailyRewardPopup.h.
import QtQuick
import Kit

Popup {
    components: ["DailyRewardPopup"]

    PopupFrame {
        name: "Parent"
        title: "DAILY_BONUS"
        width: 1000
        height: 700

        Node {
            name: "DayCountBg"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 80
            width: 360
            height: 80
            Slab { color: Theme.gold; radius: 40 }
            Label { name: "Text"; anchors.fill: parent; size: 44; header: true; color: Theme.ink }
        }
        Node {
            name: "RewardPopup"
            x: 0
            y: 180
            width: 1000
            height: 480

            Node {
                name: "ImgSecondaryBg"
                x: 100
                y: 0
                width: 800
                height: 220
                Well { anchors.fill: parent }
                Picture { x: 40; y: 50; width: 120; sprite: "common/coin" }
                Label { name: "TxtDynamicValues"; x: 180; y: 28; width: 580; height: 90; size: 56; header: true; color: Theme.gold }
                Label { name: "TxtDoubleUp"; term: "Double_Up_"; active: false; x: 180; y: 118; width: 580; height: 40; size: Theme.textBody }
                Node {
                    name: "TotalReward"
                    active: false
                    x: 180
                    y: 160
                    width: 580
                    height: 50
                    Label { name: "TxtReward"; anchors.fill: parent; size: Theme.textBody; color: Theme.gold }
                }
            }
            Button { name: "BtnClose"; x: 110; y: 300; width: 360; term: "Claim" }
            Button {
                name: "BtnDouble"
                x: 530
                y: 300
                width: 360
                primary: true
                Label { name: "BtnTxtDoubleUp"; term: "Double_Up"; anchors.fill: parent; header: true; color: Theme.ink }
                Label {
                    name: "TxtCoins"
                    active: false
                    anchors.fill: parent
                    header: true
                    color: Theme.ink
                    // The videos left, as a badge at the button's start, clear of the focus ring.
                    Node {
                        name: "Count"
                        x: 20
                        y: (parent.height - height) / 2
                        width: 56
                        height: 56
                        Box { anchors.fill: parent; radius: 28; color: Theme.danger; rim: Theme.text; rimWidth: 3 }
                        Label { name: "TxtCount"; anchors.fill: parent; text: "0"; size: Theme.textBody; header: true }
                    }
                }
            }
            Button { name: "BtnOkay"; active: false; x: 530; y: 300; width: 360; term: "OKAY"; primary: true }
        }
        Node {
            name: "Bg"
            x: 100
            y: 600
            width: 800
            height: 60
            Label { name: "TxtValues"; anchors.fill: parent; size: Theme.textBody }
        }
    }
}
