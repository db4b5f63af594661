// Two slots of PlayerRemover and their confirmation.
import QtQuick
import Kit

Popup {
    Layer {
        name: "Slots"

        Repeater {
            model: 2

            Node {
                name: "Slot" + index
                components: ["PlayerRemover"]
                x: 400 * (index + 1)

                Picture { name: "icon" }
                Label { name: "TextPlayerName"; text: "Player" }
                Button { name: "BtnRemove"; y: 200 }
                Node { name: "ImageDeactive"; active: false }
            }
        }
    }
    Layer {
        components: ["ConfirmRemove"]
        name: "Confirm"

        Layer {
            name: "root"

            Picture { name: "ImageToken" }
            Button { name: "ButtonRemove"; x: 600; y: 600 }
        }
    }
}
