// The first scene: the room alone, for two seconds.
import QtQuick
import Kit

Layer {
    name: "Boot"
    components: ["QualityHandler", "Loader"]

    Backdrop {}
    Motion {
        anchors.centerIn: parent
        width: 220
        height: 220
        motion: "sway"
        amount: 12

        Picture { anchors.fill: parent; sprite: "common/die" }
    }
}
