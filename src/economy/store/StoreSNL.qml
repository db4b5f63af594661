// See StoreSNL.h.
import QtQuick
import Kit

Screen {
    title: "Store"
    components: ["StoreSNL"]

    BackButton { name: "BtnBack" }
    List {
        name: "Main"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 220
        // As wide as its cards, so that they stand in the middle
        width: Math.min(1660, contentWidth)
        height: 600
        columns: 4
        spacing: 40
    }
    Node {
        name: "Video"
        active: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: 860
        width: 520
        height: 110

        Button {
            name: "BtnBuy"
            anchors.fill: parent
            term: "Install_and_Earn"
            Node {
                name: "Count"
                // Inside the button, where the focus ring does not cross it
                anchors.right: parent.right
                anchors.rightMargin: 28
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: -Theme.depth / 2
                width: 56
                height: 56
                Slab { color: Theme.gold; radius: 28 }
                Label { name: "TxtCount"; anchors.fill: parent; header: true; color: Theme.ink }
            }
        }
    }
}
