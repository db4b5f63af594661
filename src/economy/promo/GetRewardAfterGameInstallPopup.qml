// See InstallAndEarn.h.
import QtQuick
import Kit

Popup {
    components: ["GetRewardAfterGameInstallPopup"]

    PopupFrame {
        name: "ImgBg"
        title: "Install_and_Earn"
        height: 600

        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 70; width: 160; sprite: "common/coin" }
        Label { name: "TxtReward"; x: 60; y: 250; width: 840; size: Theme.textLarge; header: true; wrap: true }
        Label { name: "TxtChoice"; x: 60; y: 340; width: 840; size: Theme.textBody; wrap: true; color: Theme.textSoft }
        ButtonRow {
            Button { name: "BtnExit"; term: "OK"; primary: true; firstFocus: true }
        }
    }
}
