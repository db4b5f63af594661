// See RemovePlayers.h.
import QtQuick
import Kit

Popup {
    components: ["RemovePlayers"]

    component Seat: Node {
        id: seat
        required property int index
        readonly property bool hasWon: finished.visible
        readonly property bool hasLeft: removed.visible

        name: "PlayerPanel" + index
        width: 244
        height: 400

        Well { anchors.fill: parent }
        Picture { name: "TokenImg"; x: 47; y: 22; width: 150; height: 180; opacity: seat.hasLeft ? 0.3 : 1 }
        Label { name: "PlayerName"; x: 12; y: 214; width: 220; header: true }
        Button {
            name: "BtnRemove"
            x: 24
            y: 286
            width: 196
            term: "Remove_player"
            size: Theme.textBody
            color: Theme.danger
            opacity: interactable ? 1 : 0
        }
        Layer {
            name: "Blocker"

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 280
                size: 56
                glyph: seat.hasWon ? "emoji_events" : seat.hasLeft ? "person_off" : "lock"
                color: seat.hasWon ? Theme.gold : Theme.textSoft
            }
            Label { id: finished; term: "Finished"; y: 342; width: seat.width; size: Theme.textSmall; color: Theme.gold }
            Label { id: removed; term: "Removed"; y: 342; width: seat.width; size: Theme.textSmall; color: Theme.textSoft }
        }
    }

    PopupFrame {
        name: "Main"
        title: "REMOVE_PLAYER_S_"
        width: Math.max(960, seats.width + 110)
        height: 760

        Label { term: "who_don_t_want_to_play"; x: 60; y: 80; width: parent.width - 120; color: Theme.textSoft }
        Row {
            id: seats
            anchors.horizontalCenter: parent.horizontalCenter
            y: 154
            spacing: 24

            Repeater { model: 6; Seat {} }
        }
        ButtonRow {
            name: "Bottom"
            Button { name: "BtnBack"; term: "Back"; primary: true; firstFocus: true }
            Button { name: "BtnMenu"; term: "Menu"; icon: "home" }
        }
    }
}
