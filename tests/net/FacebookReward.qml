// The parts that FacebookReward looks for, beside a screen for it to replace.
import QtQuick
import Kit

Layer {
    Layer { name: "Replaced" }
    Popup {
        name: "Reward"
        active: true
        components: ["FacebookReward"]

        Layer {
            name: "RewardBg"
            Layer {
                name: "ReawardPopup"
                Button { name: "Button"; term: "OK"; firstFocus: true }
            }
        }
    }
}
