// The prize options of one winning place: up to three options of up to four items.
import QtQuick
import Kit

Node {
    width: 1480
    height: 112

    component Item: Node {
        property int kind: 0
        width: 150
        height: 60
        Picture { x: 6; y: 8; width: 44; sprite: ["common/coin", "common/gem", "common/star", "common/trophy"][parent.kind] }
        Label { name: "Value"; x: 56; y: 10; width: 92; align: Text.AlignLeft; header: true }
    }
    component Option: Node {
        width: row.width
        height: 60
        Well { anchors.fill: parent; anchors.margins: -6 }
        Row {
            id: row
            spacing: 4
            Item { name: "0" }
            Item { name: "1" }
            Item { name: "2" }
            Item { name: "3" }
        }
    }

    Slab { color: Theme.quiet; depth: 5 }
    Label { name: "Label"; term: "_1st_Winner"; x: 24; y: 30; width: 300; header: true; align: Text.AlignLeft }
    Row {
        x: 340
        y: 26
        spacing: 40
        Node {
            name: "Options"
            width: options.width
            height: 60
            Row {
                id: options
                spacing: 40
                Option { name: "0" }
                Option { name: "1" }
                Option { name: "2" }
            }
        }
    }
}
