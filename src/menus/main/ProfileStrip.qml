// See ProfileStrip.h.
import QtQuick
import Kit

Control {
    id: strip
    readonly property real scaleDivider: 28

    name: "BtnProfileImageButton"
    components: ["ProfileStrip"]
    width: 520
    height: 132
    radius: height / 2

    Slab { color: Theme.quiet; radius: strip.radius }
    Node {
        name: "Mask"
        x: 12
        y: 10
        width: 104
        height: 104

        Avatar { name: "UserProfileImage"; anchors.fill: parent; sprite: "Avatar/Avatars/00" }
    }
    Box { x: 86; y: 82; width: 38; height: 38; radius: 19; color: Theme.night }
    Node {
        name: "ImgGreenDot"
        active: false
        x: 92
        y: 88

        Box { width: 26; height: 26; radius: 13; color: Theme.good; topColor: Qt.lighter(Theme.good, 1.4) }
    }
    Spinner { name: "ImgGreenDotLoader"; x: 90; y: 86; width: 30 }
    Picture {
        name: "ImgFlag"
        x: 142
        y: 22
        width: 48
        height: 36
        radius: 6

        Label { name: "TxtPlayerName"; x: 62; y: -4; width: 280; align: Text.AlignLeft; header: true }
    }
    Node {
        name: "Xpbar"
        x: 136
        y: 62

        Bar { name: "ImgXpFill"; x: 112; y: 17; width: 230 }
        Picture {
            name: "Star"
            y: 4
            width: 46
            sprite: "common/star"

            Label { name: "TxtLevel"; x: 48; y: 2; width: 58; header: true; color: Theme.gold }
        }
    }
}
