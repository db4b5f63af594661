// See InGamePopupsManager.h.
import QtQuick
import Kit

Popup {
    components: ["InGameLoading"]

    PopupFrame {
        width: 760
        height: retry.visible ? 540 : 400

        Spinner { anchors.centerIn: die; width: 220 }
        Picture { id: die; anchors.horizontalCenter: parent.horizontalCenter; y: 100; width: 120; sprite: "common/die" }
        Label {
            x: 40
            y: 296
            width: parent.width - 80
            term: "Loading_video_"
            name: "TxtLoading"
            opacity: retry.visible ? 0 : 1
            size: Theme.textLarge
        }
        Layer {
            id: retry
            name: "RetryRoot"
            active: false

            Label { x: 40; y: 296; width: parent.width - 80; term: "Loading_Failed_"; size: Theme.textLarge }
            ButtonRow {
                Button { name: "RetryBtn"; term: "Retry"; icon: "refresh"; primary: true; firstFocus: true }
            }
        }
    }
}
