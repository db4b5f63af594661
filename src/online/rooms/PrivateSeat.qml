// A place in a private waiting room: the player who sits there, or a button that invites one.
import QtQuick
import Kit

RoomSeat {
    id: seat
    property bool canInvite: true

    Avatar { name: "ImgPlayer"; active: !seat.canInvite; anchors.fill: parent; sprite: "Avatar/Avatars/00" }
    IconButton {
        name: "BtnAddPlayer"
        active: seat.canInvite
        icon: "person_add"
        anchors.centerIn: parent
        width: 150

        Node { name: "Highlight"; active: false }
    }
}
