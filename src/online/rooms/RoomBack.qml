// The back button of a waiting room: a ring that runs down while going back is free, and a lock after.
import QtQuick
import Kit

Node {
    name: "Back"
    x: Theme.marginX + 16
    y: Theme.marginY + 16
    property alias withWindow: button.withWindow

    IconButton {
        id: button
        property bool withWindow: false
        name: "BtnBackLock"
        firstFocus: true
        icon: "arrow_back"
        width: 96
        components: withWindow ? ["BackButtonDeacivate"] : []

        Picture { name: "ImgFill"; active: button.withWindow; anchors.centerIn: parent; width: 124; sprite: "common/ring"; color: Theme.gold; radial: true }
        Node {
            name: "ImgLock"
            active: false
            x: 62
            y: 62

            Box { width: 44; height: 44; radius: 22; color: Theme.night }
            Icon { glyph: "lock"; size: 30; color: Theme.gold; anchors.centerIn: parent }
        }
    }
}
