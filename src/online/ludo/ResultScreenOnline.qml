// See ResultScreenOnline.h.
import QtQuick
import Kit
import "../../offline/results"

Popup {
    components: ["ResultScreenOnline"]

    ResultFrame {
        id: frame
        // Set by the component
        property bool hasWon: true

        ribbon: hasWon ? Theme.gold : Theme.cream
        hasReplay: false
        focusesReplay: false

        component PlayerRow: Node {
            id: row
            width: 670
            height: 88

            Well { anchors.fill: parent; rim: Theme.quiet; rimWidth: 3 }
            Well {
                name: "PlayerStripYellowBg"
                active: false
                anchors.fill: parent
                color: Qt.rgba(Theme.gold.r, Theme.gold.g, Theme.gold.b, 0.22)
                rim: Theme.gold
                rimWidth: 4
            }
            // The place of those without a crown
            Label { name: "Place"; x: 14; width: 84; height: row.height; size: 40; header: true; color: Theme.textSoft }
            Crown { name: "Crown"; labelName: "Rank"; x: 14; anchors.verticalCenter: parent.verticalCenter; width: 84 }
            Avatar { name: "ProfilePic"; x: 112; anchors.verticalCenter: parent.verticalCenter; width: 64; height: 64 }
            Label {
                name: "NameText"
                x: 196
                width: row.width - x - 250
                height: row.height
                align: Text.AlignLeft
                size: 34
                header: true
            }
            Picture { name: "CoinsImg"; x: row.width - 250; anchors.verticalCenter: parent.verticalCenter; width: 52; sprite: "common/coin" }
            Label {
                name: "CoinsText"
                x: row.width - width - 24
                width: 176
                height: row.height
                align: Text.AlignRight
                header: true
                color: Theme.gold
            }
        }

        component StatItem: Control {
            id: stat
            property alias caption: captionLabel.term
            property alias description: descriptionLabel.term

            width: 232
            height: 140
            radius: Theme.radius

            Well { anchors.fill: parent; rim: stat.selected ? Theme.gold : Theme.quiet; rimWidth: 3 }
            Node {
                name: "Stat"
                anchors.fill: parent

                Label { name: "DataText"; x: 10; y: 10; width: stat.width - 20; height: 70; size: Theme.textTitle; header: true; color: Theme.gold }
            }
            Label { id: captionLabel; x: 10; y: 80; width: stat.width - 20; height: 60; size: Theme.textSmall; wrap: true; color: Theme.textSoft }
            Node {
                name: "Description"
                active: false
                z: 2
                x: (stat.width - width) / 2
                y: -height - 12
                width: 420
                height: descriptionLabel.implicitHeight + 36

                Slab { color: Theme.cream; radius: Theme.radius; depth: 6 }
                Label { id: descriptionLabel; x: 18; y: 18; width: parent.width - 36; size: Theme.textSmall; wrap: true; color: Theme.ink }
            }
        }

        Column {
            x: 48
            y: frame.contentTop + 12
            spacing: 10

            Repeater {
                model: 4
                PlayerRow { name: "PlayerInfo" + (index + 1) }
            }
        }
        Label {
            name: "RoomCode"
            active: false
            x: 48
            y: frame.contentBottom - 62
            width: 670
            height: 56
            color: Theme.textSoft
        }

        stats: [
            Grid {
                x: 754
                y: frame.contentTop + 22
                columns: 2
                spacing: 18

                StatItem { name: "RankStat"; caption: "Rating"; description: "Stat_Rating_Explained" }
                StatItem { name: "XPStat"; caption: "XP_Earned"; description: "Stat_XP_Explained" }
                StatItem { name: "CaptureStat"; caption: "Opponent_Tokens_Captured"; description: "Stat_Captured_Explained" }
                StatItem { name: "DeathStat"; caption: "My_Tokens_Captured"; description: "Stat_Died_Explained" }
                StatItem { name: "WinStat"; caption: "Total_Wins"; description: "Stat_Wins_Explained" }
                StatItem { name: "LoseStat"; caption: "Total_Losses"; description: "Stat_Losses_Explained" }
            }
        ]
    }
}
