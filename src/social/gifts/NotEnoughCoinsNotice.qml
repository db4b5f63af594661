// The notice of a match that the player has too few coins for a gift; it takes no focus.
import QtQuick
import Kit

Node {
    anchors.horizontalCenter: parent.horizontalCenter
    y: 60
    width: 900
    height: 120

    Slab { color: Theme.danger }
    Label {
        name: "Text"
        anchors.fill: parent
        anchors.margins: 16
        term: "Not_Enough_Coins_For_Gift"
        header: true
    }
}
