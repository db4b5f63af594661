// The banner of a push message; see PushHandler.h.
import QtQuick
import Kit

Layer {
    components: ["UINotification"]

    Panel {
        name: "BG"
        active: false
        width: 1100
        height: 164
        color: Theme.cream
        rim: Theme.gold

        Picture { x: 28; y: 26; width: 112; sprite: "brand/icon" }
        Label {
            name: "TextTitle"
            x: 168
            y: 20
            width: 890
            align: Text.AlignLeft
            size: Theme.textSmall
            header: true
            color: Theme.plain
        }
        Label {
            name: "TextMessage"
            x: 168
            y: 54
            width: 890
            height: 92
            align: Text.AlignLeft
            size: Theme.textLarge
            wrap: true
            header: true
            color: Theme.ink
        }
    }
}
