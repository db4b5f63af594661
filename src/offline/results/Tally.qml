// The player's wins and losses against the computer, in the labels "WinCount" and "LoseCount".
import QtQuick
import Kit

Row {
    spacing: Theme.gap

    component Count: Well {
        property alias labelName: number.name
        property alias term: caption.term
        property alias ink: number.color

        width: 256
        height: 190

        Label { id: number; x: 16; y: 14; width: 224; size: Theme.textHero; header: true }
        Label { id: caption; x: 16; y: 128; width: 224; header: true; color: Theme.textSoft }
    }

    Count { labelName: "WinCount"; term: "Games_Won_Tally"; ink: Qt.lighter(Theme.good, 1.3) }
    Count { labelName: "LoseCount"; term: "Games_Lost_Tally"; ink: Qt.lighter(Theme.danger, 1.2) }
}
