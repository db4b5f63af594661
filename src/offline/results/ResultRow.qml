// One player's line on a result screen. Set `place` for the metal of its crown.
import QtQuick
import Kit

Node {
    id: row
    property alias place: crown.place

    width: 640
    height: 76

    Well {
        name: "P1"
        anchors.fill: parent
        rim: row.place === 1 ? Theme.gold : Theme.quiet
        rimWidth: 3

        Crown { id: crown; name: "CrownImg"; labelName: "PlayerRankText"; x: 14; anchors.verticalCenter: parent.verticalCenter; width: 78 }
        Picture { name: "TokenImage"; x: 100; y: 6; width: row.height - 12 }
        Label {
            name: "PlayerName"
            x: 104 + row.height
            width: row.width - x - 200
            height: row.height
            align: Text.AlignLeft
            size: 34
            header: true
        }
        Label {
            name: "Result"
            x: row.width - width - 24
            width: 170
            height: row.height
            align: Text.AlignRight
            header: true
            color: Theme.gold
        }
    }
}
