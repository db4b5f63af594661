// See CompColorSelection.h.
import QtQuick
import Kit

Screen {
    title: "SELECT_YOUR_COLOR"
    components: ["CompColorSelection"]

    BackButton {}
    Panel {
        name: "ImgBg"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 210
        width: 1460
        height: 710

        ToggleGroup {
            name: "ToggleGroup"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70

            Row {
                spacing: 56

                Repeater {
                    model: 4
                    ColorToggle { seat: index; height: 420; linkDown: "../../BtnPlay" }
                }
            }
        }
        Button { name: "BtnPlay"; term: "PLAY"; icon: "play_arrow"; primary: true; x: 530; y: 560; width: 400 }
    }
}
