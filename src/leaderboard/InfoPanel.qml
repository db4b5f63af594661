// The leaderboard's information: the prizes of each period and the rules. See LBHeaderDataUIHandler.h.
import QtQuick
import Kit

Popup {
    component PageTab: Button {
        property bool chosen: false
        width: 340
        height: 80
        radius: 40
        color: chosen ? Theme.gold : Theme.quiet
    }
    component Table: Node {
        property alias term: heading.term
        width: 1480
        height: table.height
        Column {
            id: table
            spacing: 14
            Label { id: heading; width: 1480; header: true; size: Theme.textLarge; color: Theme.gold; align: Text.AlignLeft }
            Node {
                name: "Ranks"
                container: ranks
                width: 1480
                height: ranks.height
                Column { id: ranks; spacing: 14 }
            }
        }
    }

    PopupFrame {
        name: "Frame"
        title: "Leaderboard_Rules"
        width: 1640
        height: 900

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70
            spacing: 28
            PageTab { name: "BtnRewards"; term: "Rewards"; chosen: true; firstFocus: true }
            PageTab { name: "BtnRules"; term: "Rules2" }
        }
        Layer {
            name: "Rewards"
            components: ["LBRewardInfoUIHandler"]
            Well { x: 40; y: 174; width: 1560; height: 580 }
            List {
                name: "List"
                takesFocus: true
                x: 40
                y: 174
                width: 1560
                height: 580
                Table { name: "Daily"; term: "Daily_Leaderboard" }
                Table { name: "Weekly"; term: "Weekly_Leaderboard" }
                Table { name: "Monthly"; term: "Monthly_Leaderboard" }
            }
        }
        Layer {
            name: "Rules"
            components: ["LBRulesUIHandler"]
            active: false
            Well { x: 40; y: 174; width: 1560; height: 580 }
            List { name: "List"; takesFocus: true; x: 40; y: 174; width: 1560; height: 580 }
        }
        Button { name: "BtnBack"; term: "Back"; anchors.horizontalCenter: parent.horizontalCenter; y: 782 }
    }
}
