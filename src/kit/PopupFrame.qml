// A popup's body, centred, with the term `title` on a ribbon over its top edge.
import QtQuick
import Kit

Panel {
    id: frame
    property alias title: heading.term
    // For a title that code sets
    property bool hasTitle: title !== ""
    property alias titleName: heading.name

    anchors.centerIn: parent
    width: 960
    height: 560

    Item {
        visible: frame.hasTitle
        anchors.horizontalCenter: parent.horizontalCenter
        y: -48
        width: Math.min(frame.width - 80, Math.max(420, heading.implicitWidth + 120))
        height: 100

        Slab {
            color: Theme.cream
            radius: 50
        }
        Label {
            id: heading
            // A toast keeps clear of it
            property bool headline: true

            name: frame.hasTitle ? "TxtTitle" : ""
            anchors.fill: parent
            anchors.leftMargin: 40
            anchors.rightMargin: 40
            anchors.bottomMargin: Theme.depth
            size: 46
            header: true
            color: Theme.ink
        }
    }
}
