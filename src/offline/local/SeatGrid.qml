// The seats of four, five or six players in LMPSingleGame, loaded into its node that says how many and
// which component of LMPColorSelection.h they carry.
import QtQuick
import Kit

Node {
    id: grid
    readonly property int players: parent.players

    components: [parent.rows]
    width: parent.width
    height: parent.height

    Grid {
        anchors.verticalCenter: parent.verticalCenter
        columns: 2
        columnSpacing: 40
        rowSpacing: grid.players > 4 ? 22 : 48

        Repeater { model: grid.players; SeatRow {} }
    }
}
