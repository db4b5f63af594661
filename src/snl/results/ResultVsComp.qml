// See ResultScreensSNL.h.
import QtQuick
import Kit
import "../../offline/results"

Popup {
    components: ["IngameTVScreensSNL", "ResultVsComp"]

    ResultFrame {
        id: frame
        // Set by the component
        property bool hasWon: true
        property bool isPaid: true

        component Message: Label {
            x: 660
            y: 350
            width: 540
            size: 46
            header: true
        }

        ribbon: hasWon ? Theme.gold : Theme.cream
        hasReplay: false

        Podium { x: 140; y: frame.contentTop + 14 }

        stats: [
            Picture {
                x: 835
                y: frame.contentTop + 10
                width: 190
                sprite: !frame.hasWon ? "menu/robot" : frame.isPaid ? "results/coins" : "common/trophy"
            },
            Message { name: "TxtWinMsg"; color: Theme.gold },
            Message { name: "TxtLooseMsg"; term: "Better_luck_next_time" },
            Tally { x: 660; y: frame.contentTop + 304 }
        ]
    }
}
