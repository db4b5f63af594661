// The gift box of a leaderboard: prizes won and prizes claimed. See LBGiftWonFlashPanelUIHandler.h.
import QtQuick
import Kit

Popup {
    components: ["LBGiftBoxDataHandler", "LBGiftBoxUIHandler"]

    component PageTab: Button {
        property bool chosen: false
        width: 380
        height: 80
        radius: 40
        color: chosen ? Theme.gold : Theme.quiet
    }

    PopupFrame {
        name: "Frame"
        title: "Leaderboard"
        width: 1560
        height: 900

        Node {
            name: "Tabs"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70
            width: tabs.width
            height: tabs.height
            Row {
                id: tabs
                spacing: 28
                PageTab { name: "GiftWonPanelBtn"; term: "Prize_Won"; chosen: true; firstFocus: true }
                PageTab { name: "GiftClaimedPanelBtn"; term: "Prize_Claimed" }
            }
        }
        Well { x: 40; y: 174; width: 1480; height: 580 }
        List { name: "GiftWonScrollRect"; x: 40; y: 174; width: 1480; height: 580; spacing: 16 }
        List { name: "GiftClaimedScrollRect"; x: 40; y: 174; width: 1480; height: 580; spacing: 16; takesFocus: true; active: false }
        Label { name: "GiftBoxMsgText"; term: "You_have_not_received_any_gift"; x: 80; y: 420; width: 1400; header: true; text: "" }
        Spinner { name: "ImgLoading"; x: 720; y: 404; width: 120; height: 120; active: false }
        Button { name: "BackBtnFromGiftBox"; term: "Back"; anchors.horizontalCenter: parent.horizontalCenter; y: 782 }
    }
}
