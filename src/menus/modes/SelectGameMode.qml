// See SelectGameMode.h.
import QtQuick
import Kit

Screen {
    components: ["BV::SelectGameMode"]

    component Mode: Toggle {
        id: mode
        property alias heading: heading.term
        property alias about: about.term
        property alias picture: art.sprite

        width: 1240
        height: 270
        radius: Theme.panelRadius

        Picture { id: art; x: 24; y: 10; width: 320; height: 244 }
        Label {
            id: heading
            x: 380
            y: 22
            width: 460
            align: Text.AlignLeft
            size: Theme.textTitle
            header: true
            color: Theme.inkOn(mode.color)
        }
        Label { id: about; x: 380; y: 106; width: 810; height: 130; wrap: true; align: Text.AlignLeft; color: heading.color }
        Node {
            name: "PlayerCount"
            x: 860
            y: 40

            Label { name: "CountText"; width: 330; align: Text.AlignRight; header: true; color: mode.isOn ? Theme.plain : Theme.gold }
        }
        Layer {
            name: "TglImageShadow"
            active: !mode.isOn
            Box { anchors.fill: parent; radius: mode.radius; color: Theme.shadow; opacity: 0.6 }
        }
    }

    Layer {
        name: "ImgBg"

        BackButton {}
        // Not the screen's own title, which would run under the wallet
        Label { name: "TxtTitle"; term: "SELECT_GAME"; x: 620; y: Theme.marginY + 8; width: 680; size: Theme.textTitle; header: true; raised: true; color: Theme.gold; property bool headline: true }
        Node {
            name: "TopObject"
            x: 1320
            y: 78

            Amount { name: "CoinsImg"; labelName: "CoinText"; width: 280 }
            Amount { name: "DiamondsImg"; labelName: "DiamondText"; sprite: "common/gem"; x: 296; width: 200 }
        }
        Panel { x: 270; y: 190; width: 1380; height: 800 }
        ToggleGroup {
            name: "TglGrp"
            x: 340
            y: 240
            width: 1240
            height: 580

            Mode { name: "TglClassic"; isOn: true; heading: "CLASSIC"; about: "The_gameplay_follows_original_"; picture: "menu/classic" }
            Mode { name: "TglPopular"; y: 310; heading: "POPULAR"; about: "The_gameplay_is_popular_due_to"; picture: "menu/popular" }
        }
        Button { name: "BtnNext"; term: "Next"; primary: true; x: 760; y: 862; width: 400 }
        IconButton { name: "BtnHelp"; icon: "help_outline"; x: 1488; y: 862; width: 92 }
    }
}
