// See GameModeHelp.h.
import QtQuick
import Kit

Screen {
    title: "Game_Modes"
    components: ["BV::GameModeHelp"]

    component ModeTab: Button {
        id: tab
        property alias dimmed: shadow.active
        y: 250
        width: 380
        radius: height / 2
        color: Theme.cream

        Layer {
            id: shadow
            name: "TglImageShadow"
            Box { anchors.fill: parent; radius: tab.radius; color: Theme.panel; opacity: 0.5 }
        }
    }
    component Description: Node {
        property alias term: about.term
        property alias picture: art.sprite
        x: 340
        y: 390

        Well { width: 1240; height: 400 }
        Picture { id: art; x: 30; y: 25; width: 450; height: 350 }
        Label { id: about; x: 520; y: 30; width: 670; height: 340; wrap: true; align: Text.AlignLeft; size: Theme.textLarge }
    }

    Layer {
        name: "ImgBg"

        BackButton {}
        Panel { x: 270; y: 190; width: 1380; height: 800 }
        ModeTab { name: "BtnClassic"; term: "CLASSIC"; x: 545; dimmed: false }
        ModeTab { name: "BtnPopular"; term: "POPULAR"; x: 995 }
        Description { name: "TextClassic"; term: "The_gameplay_follows_original_"; picture: "menu/classic" }
        Description { name: "TextPopular"; active: false; term: "The_gameplay_is_popular_due_to"; picture: "menu/popular" }
        Button { name: "BtnNext"; term: "OK"; primary: true; firstFocus: true; x: 760; y: 846; width: 400 }
    }
}
