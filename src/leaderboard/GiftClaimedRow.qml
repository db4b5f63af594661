// A prize already claimed, with what was taken.
import QtQuick
import Kit

Node {
    width: 1400
    height: 112

    component Reward: Node {
        property int kind: 0
        width: 250
        height: 60
        Picture { x: 0; y: 6; width: 48; sprite: ["common/coin", "common/star", "common/gem", "common/trophy"][parent.kind] }
        Label { name: "Value"; term: "_d1_Claimed"; x: 56; y: 10; width: 190; align: Text.AlignLeft; header: true }
    }

    Slab { color: Theme.quiet; depth: 5 }
    Crown { name: "Crown"; x: 20; y: 10; width: 96 }
    Label { name: "Text"; term: "_d1_d2_d32"; x: 140; y: 32; width: 700; align: Text.AlignLeft; header: true }
    Reward { name: "Reward0"; x: 860; y: 26 }
    Reward { name: "Reward1"; x: 1120; y: 26 }
}
