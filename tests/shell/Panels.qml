// Plain panels that stand in for a scene's, so that the state machine is tested apart from any screen.
import QtQuick
import Kit

Layer {
    name: "UiManager"

    Repeater {
        model: 65

        Layer {
            name: index
            active: false
            components: ["BackCounter"]
            Layer { name: "Body" }
        }
    }
}
