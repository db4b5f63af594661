// The local ad network's placeholders, each marked as one. The banner keeps to the bottom margin, where
// no control stands; the interstitial and the video are popups that the remote closes.
import QtQuick
import Kit

Layer {
    Node {
        name: "Banner"
        active: false
        x: (1920 - width) / 2
        y: 1080 - Theme.marginY + 4
        width: 728
        height: Theme.marginY - 8

        Slab { color: Theme.well; radius: 12 }
        Label { anchors.fill: parent; term: "Ad_placeholder"; size: Theme.textSmall; color: Theme.textSoft }
    }
    Popup {
        name: "Interstitial"
        active: false
        focusLayer: Theme.keyboardLayer

        PopupFrame {
            name: "Frame"
            title: "Ads"
            width: 1120
            height: 560

            Well { x: 80; y: 96; width: parent.width - 160; height: 240 }
            Label { x: 100; y: 116; width: parent.width - 200; height: 200; term: "Ad_placeholder"; size: Theme.textLarge; header: true; wrap: true }
            Button { name: "BtnClose"; anchors.horizontalCenter: parent.horizontalCenter; y: 400; width: 420; term: "Close_ad"; primary: true; firstFocus: true }
        }
    }
    Popup {
        name: "Video"
        active: false
        focusLayer: Theme.keyboardLayer

        PopupFrame {
            name: "Frame"
            title: "Ads"
            width: 1120
            height: 640

            Well { x: 80; y: 96; width: parent.width - 160; height: 240 }
            Label { x: 100; y: 116; width: parent.width - 200; height: 200; term: "Ad_placeholder"; size: Theme.textLarge; header: true; wrap: true }
            Label { name: "TxtLeft"; x: 80; y: 360; width: parent.width - 160; height: 60; size: Theme.textLarge; color: Theme.gold }
            Button { name: "BtnClose"; anchors.horizontalCenter: parent.horizontalCenter; y: 480; width: 420; term: "Close_ad"; firstFocus: true }
        }
    }
}
