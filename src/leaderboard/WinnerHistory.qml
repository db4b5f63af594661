// The winners of past periods. See LBWinnerUIHandler.h.
import QtQuick
import Kit

Popup {
    components: ["LBWinnerDataHandler", "LBWinnerUIHandler"]

    component PeriodTab: Button {
        property bool chosen: false
        width: 320
        height: 80
        radius: 40
        color: chosen ? Theme.gold : Theme.quiet
    }

    PopupFrame {
        name: "Frame"
        title: "Winner"
        width: 1560
        height: 900

        Node {
            name: "Tabs"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70
            width: tabs.width
            height: tabs.height
            Row {
                id: tabs
                spacing: 28
                PeriodTab { name: "BtnDaily"; term: "Daily"; chosen: true; firstFocus: true }
                PeriodTab { name: "BtnWeekly"; term: "Weekly" }
                PeriodTab { name: "BtnMonthly"; term: "Monthly" }
            }
        }
        Well { x: 40; y: 174; width: 1480; height: 580 }
        List { name: "DailyPanel"; takesFocus: true; x: 40; y: 174; width: 1480; height: 580; spacing: 20 }
        List { name: "WeeklyPanel"; takesFocus: true; x: 40; y: 174; width: 1480; height: 580; spacing: 20; active: false }
        List { name: "MonthlyPanel"; takesFocus: true; x: 40; y: 174; width: 1480; height: 580; spacing: 20; active: false }
        Spinner { name: "ImgLoading"; x: 720; y: 404; width: 120; height: 120; active: false }
        Node {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 782
            width: buttons.width
            height: buttons.height
            Row {
                id: buttons
                spacing: 28
                Button { name: "BtnBack"; term: "Back" }
                Button { name: "BtnRefresh"; icon: "refresh"; width: 120 }
            }
        }
        Popup {
            name: "NoDataPopup"
            active: false
            PopupFrame {
                title: "Winner"
                width: 1000
                height: 440
                Label { term: "No_data_Available_Please_try_a"; x: 60; y: 110; width: 880; wrap: true; header: true }
                Button { name: "BtnOk"; term: "OK"; primary: true; firstFocus: true; anchors.horizontalCenter: parent.horizontalCenter; y: 290 }
            }
        }
    }
}
