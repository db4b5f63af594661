// See LocalResultScreens.h.
import QtQuick
import Kit
import "../results"

Popup {
    components: ["ResultScreenTeamUp"]

    ResultFrame {
        id: frame
        width: 1380

        Picture { x: 65; y: frame.contentTop - 50; width: 540; sprite: "results/rays"; color: Theme.gold }
        Picture { x: 195; y: frame.contentTop + 50; width: 280; sprite: "common/trophy" }
        Token { name: "Winner0"; x: 70; y: frame.contentTop + 170; width: 170 }
        Token { name: "Winner1"; x: 430; y: frame.contentTop + 170; width: 170 }
        Label { name: "TxtTeam"; x: 80; y: frame.contentTop + 400; width: 510; size: Theme.textTitle; header: true; color: Theme.gold }
        Repeater {
            model: 4

            ResultRow {
                name: "PlayerInfo" + index
                place: index < 2 ? 1 : 2
                x: 670
                y: frame.contentTop + 30 + index * 104 + (index < 2 ? 0 : 40)
                height: 92
            }
        }
    }
}
