// The room. The application scene shows the current game's behind every screen.
import QtQuick
import Kit

Picture {
    sprite: "backdrops/ludo"
    stretch: true
    width: 1920
    height: 1080
}
