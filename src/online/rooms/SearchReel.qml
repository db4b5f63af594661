// Avatars running past in an empty seat while a player is searched for; code reaches it as SlideShow.
// The player found shows on top, as "ImgPic".
import QtQuick
import Kit

Node {
    id: reel
    default property alias overlay: top.data
    property real scrollX: 0
    property real scrollY: 0
    property bool selected: false

    name: "ScrollView"
    widgets: ["ScrollView"]
    components: ["SlideShow"]
    width: 220
    height: 220

    Box { anchors.fill: parent; radius: width / 2; color: Theme.well }
    Node {
        name: "Viewport"
        anchors.fill: parent
        clip: true

        Node {
            name: "Content"
            x: (reel.width - width) / 2
            y: -reel.scrollY
            width: column.width
            height: column.height

            Column {
                id: column
                spacing: 20
                Repeater {
                    model: 8
                    Avatar { width: 200; sprite: "Avatar/Avatars/0" + (index * 3 % 10) }
                }
            }
        }
    }
    Node { id: top; anchors.fill: parent }
}
