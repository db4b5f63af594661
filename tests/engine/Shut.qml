// A screen as the display sees one: it keeps the focus to itself.
import QtQuick
import Kit

Layer {
    focusLayer: 1
    components: ["Probe"]

    Node { name: "Title"; property string text: "as declared"; width: 200; height: 40 }
    Node { name: "Gone" }
    Item {
        Node { name: "Rows"; width: 400; height: 300 }
    }
    Layer { name: "Popup"; source: "tests/engine/Tiny" }
}
