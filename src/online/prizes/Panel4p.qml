// See Panel2p.h. The panel of a table of four: the first and the second place.
import QtQuick
import Kit

PrizePanel {
    components: ["Panel4p"]
    panelWidth: 900

    component Place: Node {
        property alias term: place.term

        width: 370
        height: 80

        Label { id: place; width: 170; height: 80; align: Text.AlignRight; color: Theme.textSoft }
        Label { name: "TxtCoins"; x: 186; width: 184; height: 80; align: Text.AlignLeft; size: Theme.textLarge; header: true; color: Theme.gold }
    }

    Node {
        name: "Data"
        anchors.fill: parent
        anchors.leftMargin: 110

        Place { name: "first"; term: "_1st_Winner"; y: 20 }
        Place { name: "second"; term: "_2nd_winner"; x: 390; y: 20 }
    }
}
