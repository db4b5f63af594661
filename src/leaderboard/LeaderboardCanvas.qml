// One game's leaderboard, over the game scene: the board, its header and its panels. See
// LeaderboardManager.h.
import QtQuick
import Kit

Layer {
    id: canvas
    property bool snl: false
    components: ["LeaderboardManager", "LeaderboardDataHandler", "LeaderboardPainter"]

    component PeriodTab: Button {
        property bool chosen: false
        width: 300
        height: 80
        radius: 40
        size: Theme.textBody
        color: chosen ? Theme.gold : Theme.quiet
    }

    Screen {
        name: "MainPanel"
        components: ["LBMainMenu"]

        Backdrop { sprite: canvas.snl ? "backdrops/snl" : "backdrops/ludo" }
        Layer {
            name: "MainLeaderBoardBox"

            Node {
                name: "Header"
                components: ["LBHeaderDataUIHandler"]
                x: Theme.marginX
                y: Theme.marginY
                width: 1920 - 2 * Theme.marginX
                height: 120

                Node { name: "Timer0"; components: ["GlobalTimer"] }
                Node { name: "Timer1"; components: ["GlobalTimer"] }
                Node { name: "Timer2"; components: ["GlobalTimer"] }
                Label { name: "TitleText"; term: "Leaderboard"; x: 0; y: 4; width: 760; size: Theme.textTitle; header: true; raised: true; color: Theme.gold; align: Text.AlignLeft; property bool headline: true }
                Label { name: "YearText"; x: 0; y: 78; width: 200; size: Theme.textSmall; color: Theme.textSoft; align: Text.AlignLeft }
                Node {
                    name: "TimerBg"
                    x: 820
                    y: 18
                    width: 620
                    height: 76
                    Well { anchors.fill: parent }
                    Label { name: "TimerText"; anchors.fill: parent; anchors.margins: 10; header: true }
                }
                IconButton { name: "InfoBtn"; icon: "info"; x: parent.width - width; y: 8 }
            }
            Node {
                name: "Tabs"
                x: Theme.marginX
                y: 196
                width: tabs.width
                height: tabs.height
                Row {
                    id: tabs
                    spacing: 24
                    PeriodTab { name: "BtnDaily"; term: "Daily"; chosen: true; firstFocus: true }
                    PeriodTab { name: "BtnWeekly"; term: "Weekly" }
                    PeriodTab { name: "BtnMonthly"; term: "Monthly" }
                    PeriodTab { name: "BtnAllTime"; term: "All_Time" }
                }
            }
            Label { term: "Rank"; x: 208; y: 294; width: 110; size: Theme.textSmall; color: Theme.textSoft }
            Label { term: "Name"; x: 518; y: 294; width: 600; size: Theme.textSmall; color: Theme.textSoft; align: Text.AlignLeft }
            Label { term: "Level"; x: 1258; y: 294; width: 160; size: Theme.textSmall; color: Theme.textSoft }
            Label { term: "Rating"; x: 1468; y: 294; width: 200; size: Theme.textSmall; color: Theme.textSoft }
            // Four whole rows: the padding matches the spacing, so that no part of a fifth row shows
            // above the own row.
            Well { x: Theme.marginX - 12; y: 336; width: 1920 - 2 * Theme.marginX + 24; height: 464 }
            List {
                name: "Middle"
                property real rowHeight: 112
                takesFocus: true
                x: Theme.marginX - 12
                y: 336
                width: 1920 - 2 * Theme.marginX + 24
                height: 464
                padding: 16
                spacing: 16
            }
            // Where the rows would be: the tabs, Prize Won and Winner stay in reach around it.
            Node {
                name: "NoDataPopup"
                active: false
                x: Theme.marginX - 12
                y: 336
                width: 1920 - 2 * Theme.marginX + 24
                height: 464
                Label { term: "No_data_Available_Please_try_a"; x: 160; y: 96; width: parent.width - 320; wrap: true; header: true; size: Theme.textLarge }
                Button { name: "BtnOk"; term: "OK"; primary: true; anchors.horizontalCenter: parent.horizontalCenter; y: 290 }
            }
            Node {
                name: "LoadingStrip"
                active: false
                x: 900
                y: 760
                width: 120
                height: 48
                Spinner { anchors.centerIn: parent; width: 44; height: 44 }
            }
            Node {
                name: "MyDataContainer"
                x: 108
                y: 832
                width: 1690
                height: 96
                LeaderboardRow { name: "MyRow"; own: true; active: false }
            }
            Node {
                name: "Buttons"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 946
                width: buttons.width
                height: buttons.height
              Row {
                id: buttons
                spacing: 28

                Button { name: "BtnBack"; term: "Back"; width: 300 }
                Button {
                    name: "BtnRefresh"
                    icon: "refresh"
                    width: 120
                    Picture { name: "Fill"; visible: false }
                }
                Button {
                    name: "BtnGift"
                    term: "Prize_Won"
                    width: 340
                    Box { name: "GiftWonBadge"; active: false; x: parent.width - 26; y: -10; width: 36; height: 36; radius: 18; color: Theme.danger }
                }
                Button { name: "BtnWinnerHistory"; term: "Winner"; width: 300 }
              }
            }
        }
        // Holds the focus while page 1 loads, so that the remote reaches nothing beneath it.
        Node {
            name: "LoadingFullScreen"
            anchors.fill: parent
            focusLayer: Theme.screenLayer
            Shade {}
            Spinner { anchors.centerIn: parent; width: 120; height: 120 }
        }
        Layer { name: "InfoPanel"; source: "leaderboard/InfoPanel"; active: false }
        Layer { name: "GiftBox"; source: "leaderboard/GiftBox"; active: false }
        Layer { name: "WinnerHistory"; source: "leaderboard/WinnerHistory"; active: false }
    }
}
