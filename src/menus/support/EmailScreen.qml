// See EmailScreen.h.
import QtQuick
import Kit

Screen {
    title: "News"
    components: ["EmailScreen"]

    BackButton {}
    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 180
        // Items of 1380, with room for the mark of the focus beside them
        width: 1380 + 2 * (16 + Theme.markReach)
        height: 790

        List { name: "NewsFeedParent"; anchors.fill: parent; anchors.margins: 16; padding: Theme.markReach; spacing: 28 }
        EmptyNote { sprite: "notices/bell" }
    }
}
