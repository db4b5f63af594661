import QtQuick
import Kit

Layer {
    Node {
        name: "P"
        active: false
        components: ["Probe", "SecondProbe"]
        x: 100; y: 100; width: 400; height: 200

        Item {
            x: 300
            Node { name: "A"; components: ["Probe"]; width: 100; height: 50 }
            Node { name: "B"; components: ["Probe"] }
        }
        Node { name: "Off"; active: false; components: ["Probe"] }
    }
    Layer { name: "Lazy"; source: "tests/engine/Lazy" }
    Layer { name: "Broken"; source: "tests/engine/NoSuchFile" }
}
