// Lies over the board of an online match while the connection is down. The back key still works.
import QtQuick
import Kit

Layer {
    Shade {}
    Panel {
        anchors.centerIn: parent
        width: 720
        height: 480

        Spinner { name: "ImgLoading"; x: 250; y: 44; width: 220 }
        Icon { name: "ImgWifi"; x: 305; y: 99; size: 110; glyph: "wifi" }
        Label { term: "Reconnecting_"; x: 40; y: 290; width: 640; size: Theme.textLarge; header: true }
        Label { name: "TxtDcTimer"; x: 40; y: 360; width: 640; size: Theme.textTitle; header: true; color: Theme.gold }
    }
}
