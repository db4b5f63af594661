// See Panel2p.h. The panel of a table of two, in either game.
import QtQuick
import Kit

PrizePanel {
    components: ["Panel2p"]
    panelWidth: 720

    Node {
        name: "Data"
        anchors.fill: parent
        anchors.leftMargin: 110

        Row {
            anchors.centerIn: parent
            spacing: 16

            Label { term: "Winner"; width: implicitWidth; height: 80; color: Theme.textSoft }
            Picture { width: 64; y: 8; sprite: "common/coin" }
            Label { name: "TxtCoins"; width: 220; height: 80; align: Text.AlignLeft; size: Theme.textLarge; header: true; color: Theme.gold }
        }
    }
}
