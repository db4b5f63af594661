// A screen whose HighlightButtonHandler equips a toggle that carries no feedback of its own.
import QtQuick
import Kit

Layer {
    components: ["HighlightButtonHandler"]

    Node { name: "Bare"; widgets: ["Toggle"]; property bool selected; x: 100; y: 100; width: 200; height: 100 }
    Button { name: "Other"; x: 500; y: 100 }
    Button { name: "Early"; x: 900; y: 100; firstFocus: true }
}
