// See HowToPlay.h.
import QtQuick
import Kit

Screen {
    title: "How_to_Play_"
    components: ["HowToPlay"]

    Layer {
        name: "ParentBg"

        BackButton {}
        Panel {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 180
            width: 1500
            height: 790

            List { name: "Parent"; anchors.fill: parent; anchors.margins: 16; padding: 44; spacing: 26 }
            EmptyNote { sprite: "notices/search" }
        }
    }
}
