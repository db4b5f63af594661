// A prize that waits in the gift box, with its claim button.
import QtQuick
import Kit

Node {
    width: 1400
    height: 112

    Slab { color: Theme.quiet; depth: 5 }
    Crown { name: "Crown"; x: 20; y: 10; width: 96 }
    Label { name: "Text"; term: "_d1_d2_d3"; x: 140; y: 32; width: 900; align: Text.AlignLeft; header: true }
    Button { name: "ClaimBtn"; term: "Claim"; primary: true; x: 1100; y: 10; width: 280 }
}
