// One row of a leaderboard: place, picture, flag, name, level and score; the own row is light.
import QtQuick
import Kit

Node {
    id: row
    property bool own: false
    width: 1690
    height: 96

    Layer {
        name: "Bg"
        Slab { color: row.own ? Theme.cream : Theme.plain; depth: 5 }
        Crown { name: "Medal"; x: 14; y: 6; width: 84; active: false }
    }
    Label { name: "Rank"; x: 100; y: 22; width: 110; size: Theme.textLarge; header: true }
    Avatar { name: "ProfilePic"; x: 230; y: 12; width: 72; sprite: "Avatar/Avatars/00" }
    Picture { name: "Flag"; x: 322; y: 24; width: 64; height: 48; radius: 8; stretch: true }
    Label { name: "Name"; x: 410; y: 24; width: 620; align: Text.AlignLeft; header: true }
    Label { name: "Level"; x: 1150; y: 24; width: 160; header: true }
    Label { name: "Score"; x: 1360; y: 24; width: 200; header: true }
    Node {
        name: "RankDiff"
        x: 1570
        y: 22
        width: 110
        height: 52
        active: false
        Icon { name: "Triangle"; glyph: "arrow_upward"; size: 40; y: 6; transformOrigin: Item.Center }
        Label { name: "Text"; x: 38; width: 72; header: true; color: row.own ? Theme.ink : Theme.text }
    }
}
