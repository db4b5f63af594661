import QtQuick
import Kit

Layer {
    components: ["Probe"]
    Node { name: "Inside" }
}
