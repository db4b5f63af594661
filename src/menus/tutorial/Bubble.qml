// What a hint says, with "BtnClose". It is placed by `at` from its parent's middle, with y up.
import QtQuick
import Kit

Node {
    id: bubble
    default property alias content: body.data
    property point at
    property alias term: words.term
    property alias bodyName: body.name
    // Of the tail's foot, from the bubble's top left corner
    property point tail: Qt.point(width / 2, height - 8)
    // Left free at the bottom, for a button
    property real footer: 0

    active: false
    anchors.centerIn: parent
    anchors.horizontalCenterOffset: at.x
    anchors.verticalCenterOffset: -at.y
    width: 520
    height: 170

    data: [
        Node {
            id: body
            name: "Dialogue"
            anchors.fill: parent

            Slab { color: Theme.cream; radius: 36 }
            Box { x: bubble.tail.x - 26; y: bubble.tail.y - 26; width: 52; height: 52; radius: 8; rotation: 45; color: Theme.cream }
            Label {
                id: words
                name: "Text"
                anchors.fill: parent
                anchors.margins: 16
                anchors.leftMargin: 40
                anchors.rightMargin: 48
                anchors.bottomMargin: 24 + bubble.footer
                wrap: true
                size: Theme.textLarge
                header: true
                color: Theme.ink
            }
        },
        IconButton { name: "BtnClose"; x: bubble.width - 48; y: -28; width: 76; icon: "close" }
    ]
}
