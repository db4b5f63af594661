// One past winner, crowned for the first three places.
import QtQuick
import Kit

Node {
    width: 1400
    height: 96

    Slab { color: Theme.quiet; depth: 5 }
    Crown { name: "Crown"; x: 14; y: 8; width: 90; place: 4 }
    Avatar { name: "ProfilePic"; x: 130; y: 12; width: 72; sprite: "Avatar/Avatars/00" }
    Picture { name: "Flag"; x: 222; y: 24; width: 64; height: 48; radius: 8; stretch: true }
    Label { name: "Name"; x: 310; y: 24; width: 620; align: Text.AlignLeft; header: true }
    Label { name: "Level"; x: 950; y: 24; width: 180; header: true }
    Label { name: "Score"; x: 1150; y: 24; width: 220; header: true }
}
