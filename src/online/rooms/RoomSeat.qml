// A player's place in a waiting room: the picture on a round ground, and the name under it.
import QtQuick
import Kit

Node {
    id: seat
    default property alias inside: ground.data
    property alias nameName: nameLabel.name
    property color rim: Theme.panelRim
    width: 300
    height: 400

    Panel { anchors.fill: parent; rim: seat.rim }
    Node { id: ground; x: 40; y: 36; width: 220; height: 220 }
    Node {
        name: "NameHolder"
        x: 20
        y: 290
        width: 260
        height: 80

        Box { anchors.fill: parent; radius: 20; color: Theme.well }
        Label { id: nameLabel; name: "PlayerName"; anchors.centerIn: parent; width: 236; header: true }
    }
}
