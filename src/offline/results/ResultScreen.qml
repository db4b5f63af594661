// See ComputerResults.h.
import QtQuick
import Kit

Popup {
    components: ["BV::ResultScreen"]

    ResultFrame {
        id: frame
        // Set by the component
        property bool hasWon: true

        ribbon: hasWon ? Theme.gold : Theme.cream
        focusesReplay: false

        Podium { x: 80; y: frame.contentTop + 14 }

        stats: [
            Picture {
                x: 660 + (540 - width) / 2
                y: frame.contentTop + 10
                width: message.visible ? 190 : 260
                sprite: message.visible ? "results/coins" : frame.hasWon ? "common/trophy" : "menu/robot"
            },
            Label {
                id: message
                name: "MessageText"
                x: 660
                y: frame.contentTop + 210
                width: 540
                size: 46
                header: true
                color: Theme.gold
            },
            Tally { x: 660; y: frame.contentTop + 304 }
        ]
    }
}
