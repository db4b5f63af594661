// A value between two buttons. What is put inside is shown in the middle.
import QtQuick
import Kit

Node {
    id: stepper
    default property alias content: middle.data
    property alias lessName: less.name
    property alias moreName: more.name
    property alias lessIcon: less.icon
    property alias moreIcon: more.icon

    width: 640
    height: 140

    data: [
        Well {
            id: middle
            anchors.fill: parent
            anchors.leftMargin: less.width + Theme.gap
            anchors.rightMargin: more.width + Theme.gap
        },
        IconButton {
            id: less
            name: "BtnMinus"
            icon: "remove"
            anchors.verticalCenter: parent.verticalCenter
        },
        IconButton {
            id: more
            name: "BtnPlus"
            icon: "add"
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
        }
    ]
}
