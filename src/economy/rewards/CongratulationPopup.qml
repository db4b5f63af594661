// See RewardPopup.h: a prize choice of two coin amounts and one of diamonds, whose actions do nothing.
import QtQuick
import Kit

Popup {
    components: ["CongratulationPopup"]

    component Choice: Node {
        property alias sprite: option.sprite
        property alias price: priceText.text
        width: 260
        height: 200
        Toggle { id: option; name: "TglEnglish"; width: 260; height: 110 }
        Node {
            name: "PriceBg"
            y: 130
            width: 260
            height: 60
            Label { id: priceText; name: "Text"; anchors.fill: parent; color: Theme.gold; header: true }
        }
    }

    IconButton { name: "BtnBack"; icon: "arrow_back"; x: Theme.marginX + 16; y: Theme.marginY + 16; width: 84 }
    PopupFrame {
        name: "Parent"
        title: "Congratulations_"
        width: 1000
        height: 660

        Node {
            name: "Image"
            x: 440
            y: 70
            width: 120
            height: 120
            Avatar { name: "Image"; anchors.fill: parent; sprite: "Avatar/Avatars/00" }
        }
        Node {
            name: "PopupBg"
            x: 0
            y: 220
            width: 1000
            height: 420

            Choice { name: "CoinsRewards"; x: 70; sprite: "common/coin"; price: "1,000" }
            Choice { name: "CoinsRewards (1)"; x: 370; sprite: "common/coin"; price: "2,000" }
            Choice { name: "DiamondsRewards"; x: 670; sprite: "common/gem"; price: "5" }
            Button { name: "BtnClaim"; x: 320; y: 260; width: 360; term: "Claim"; primary: true }
        }
    }
}
