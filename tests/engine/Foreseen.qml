// The room, as the first frame shows it.
import QtQuick
import Kit

Node {
    width: 1920
    height: 1080

    Picture { width: 1920; height: 1080; stretch: true; sprite: "backdrops/ludo" }
    Picture { x: 850; y: 430; width: 220; sprite: "common/die" }
}
