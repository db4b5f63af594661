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
        width: 1500
        height: 790

        List { name: "NewsFeedParent"; anchors.fill: parent; anchors.margins: 16; padding: 44; spacing: 28 }
        EmptyNote { sprite: "notices/bell" }
    }
}
