// See LoadingOverlay.h.
import QtQuick
import Kit

Popup {
    focusLayer: Theme.overlayLayer

    Panel {
        anchors.centerIn: parent
        width: 860
        height: retry.visible ? 620 : 480

        Spinner { name: "ImgSpinner"; anchors.centerIn: centre; width: 270 }
        Node {
            id: centre
            name: "ImgCenter"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 90
            width: 200
            height: 200

            Well { anchors.fill: parent; radius: width / 2 }
            Label { name: "TextPercentage"; anchors.centerIn: parent; size: Theme.textHero; header: true }
            Label {
                name: "TextCenter"
                anchors.centerIn: parent
                width: 170
                term: "Oops_"
                size: 48
                header: true
                color: Theme.gold
            }
        }
        Label { name: "TextStatus"; x: 40; y: 356; width: parent.width - 80; size: Theme.textLarge }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 468
            spacing: 56

            Button { name: "BtnBack"; term: "Back" }
            Button { id: retry; name: "BtnRetry"; term: "Retry"; primary: true; firstFocus: true }
        }
    }
}
