// The overlay of LMPSingleGame that points out the bots; see BotTutorialPopup in LMPSingleGame.h.
import QtQuick
import Kit

Popup {
    components: ["BotTutorialPopup"]

    // Code centres this on a bot toggle
    Node {
        name: "Panel"
        width: 108
        height: 92

        Slab { color: Theme.cream }
        Picture { x: 16; y: 4; width: 76; sprite: "menu/robot" }
        Motion {
            x: -104
            y: 2
            motion: "nudge"
            Icon { size: 88; glyph: "arrow_forward"; color: Theme.gold }
        }
        Panel {
            x: -680
            y: -150
            width: 560
            height: 370

            Label { term: "NOW_YOU_CAN_ADD_BOTS_IF_THERE_"; x: 36; y: 28; width: 488; height: 180; size: 34; wrap: true; header: true }
            Button { name: "BtnOkay"; term: "OKAY"; primary: true; x: 140; y: 230; width: 280 }
        }
    }
}
