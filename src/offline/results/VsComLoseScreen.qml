// See ComputerResults.h.
import QtQuick
import Kit

Popup {
    components: ["VsComLoseScreen"]

    ResultFrame {
        id: frame
        name: "ImgBgExit"
        headline: "YOU_LOST_"
        subtitle: "Better_Luck_Next_Game"
        ribbon: Theme.cream
        hasExtras: false

        Podium { x: 80; y: frame.contentTop + 14 }

        stats: [
            Picture { x: 800; y: frame.contentTop + 20; width: 260; sprite: "menu/robot" },
            Tally { x: 660; y: frame.contentTop + 304 }
        ]
    }
}
