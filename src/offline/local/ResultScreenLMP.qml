// See LocalResultScreens.h.
import QtQuick
import Kit
import "../results"

Popup {
    components: ["ResultScreenLMP"]

    ResultFrame {
        id: frame
        width: 1380
        focusesReplay: false

        Podium { x: 80; y: frame.contentTop + 14 }
        Column {
            x: 670
            y: (frame.contentTop + frame.contentBottom - height) / 2
            spacing: 9

            Repeater {
                model: 6
                ResultRow { name: "PlayerInfo" + place; place: index + 1 }
            }
        }
    }
}
