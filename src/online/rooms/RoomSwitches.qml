// The music and sound switches of a waiting room; of each pair one shows.
import QtQuick
import Kit

Node {
    x: 1920 - Theme.marginX - 232
    y: Theme.marginY + 16

    component Switch: IconButton {
        width: 96
        Node { name: "Highlight"; active: false }
    }
    Node {
        name: "BtnMusic"

        Switch { name: "BtnMusicOn"; icon: "music_note" }
        Switch { name: "BtnMusicOff"; icon: "music_off"; active: false }
    }
    Node {
        name: "BtnSound"
        x: 136

        Switch { name: "BtnSoundOn"; icon: "volume_up" }
        Switch { name: "BtnSoundOff"; icon: "volume_off"; active: false }
    }
}
