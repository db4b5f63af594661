// See MPResultScreenSNL.h.
import QtQuick
import Kit
import "../../offline/results"

Popup {
    components: ["IngameTVScreensSNL", "MPResultScreenSNL"]

    ResultFrame {
        id: frame
        // Set by the component
        property bool hasWon: true

        ribbon: hasWon ? Theme.gold : Theme.cream
        hasReplay: false

        component PlayerRow: Node {
            width: 600
            height: 92

            Box { id: bg; name: "Bg"; anchors.fill: parent; radius: Theme.radius; color: Theme.well }
            Crown { name: "Crown"; labelName: "Rank"; x: 14; anchors.verticalCenter: parent.verticalCenter; width: 76 }
            Avatar { name: "ProfilePic"; x: 104; y: 10; width: 72 }
            Label {
                name: "NameText"
                x: 192
                width: 220
                height: parent.height
                align: Text.AlignLeft
                size: 32
                header: true
                color: Theme.inkOn(bg.color)
            }
            Picture { name: "CoinsImg"; x: 422; y: 26; width: 40; sprite: "common/coin" }
            Label {
                name: "CoinsText"
                x: 466
                width: 118
                height: parent.height
                align: Text.AlignRight
                size: 32
                header: true
                color: Theme.inkOn(bg.color)
            }
        }
        component StatTile: Control {
            id: tile
            property alias caption: caption.term
            property alias sprite: picture.sprite

            width: 168
            height: 150
            // Its description lies over the tiles that follow
            z: description.visible ? 2 : 0

            Well { anchors.fill: parent; rim: Theme.quiet; rimWidth: 3 }
            Picture { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: 14; width: 56 }
            Node {
                name: "Stat"
                anchors.fill: parent

                Label { name: "DataText"; x: 8; y: 80; width: tile.width - 16; size: Theme.textLarge; header: true }
            }
            Panel {
                id: description
                name: "Description"
                active: false
                anchors.horizontalCenter: parent.horizontalCenter
                y: tile.height - 20
                width: 300
                height: 96
                color: Theme.cream
                rim: Theme.gold
                radius: Theme.radius

                Label { id: caption; anchors.fill: parent; anchors.margins: 12; wrap: true; verticalAlign: Text.AlignVCenter; size: Theme.textSmall; header: true; color: Theme.ink }
            }
        }

        stats: [
            Column {
                x: 50
                y: frame.contentTop + 60 + Math.max(0, (316 - height) / 2)
                spacing: 14

                PlayerRow { name: "PlayerInfo1" }
                PlayerRow { name: "PlayerInfo2" }
                PlayerRow { name: "PlayerInfo3" }
                PlayerRow { name: "PlayerInfo4" }
            },
            Label { name: "RoomCode"; active: false; x: 700; y: frame.contentTop + 4; width: 536; size: Theme.textBody; header: true; color: Theme.gold },
            Grid {
                x: 700
                y: frame.contentTop + 60
                columns: 3
                spacing: 16

                StatTile { name: "RankStat"; sprite: "common/star"; caption: "Performance_Rating" }
                StatTile { name: "XPStat"; sprite: "common/spark"; caption: "XP_Earned" }
                StatTile { name: "CaptureStat"; sprite: "profile/ladder"; caption: "Ladder_Climbed" }
                StatTile { name: "DeathStat"; sprite: "profile/snake"; caption: "Snake_Bite_s" }
                StatTile { name: "WinStat"; sprite: "common/trophy"; caption: "Games_Won_Tally" }
                StatTile { name: "LoseStat"; sprite: "profile/loss"; caption: "Games_Lost_Tally" }
            }
        ]
    }
}
