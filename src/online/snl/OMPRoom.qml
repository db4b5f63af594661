// One public Snakes-and-Ladders lobby of the grid: its entry, its prize and the players online.
import QtQuick
import Kit

Button {
    width: 470
    height: 196
    radius: Theme.panelRadius
    color: Theme.quiet

    Picture { name: "ImgColor"; x: 8; y: 30; width: 136; sprite: "common/glow"; sharpness: 0.6 }
    Picture { x: 40; y: 62; width: 72; sprite: "common/coin" }
    Label { name: "TxtEntry"; x: 150; y: 18; width: 300; height: 56; align: Text.AlignLeft; size: Theme.textLarge; header: true }
    Node {
        name: "ImgWinAmt"
        x: 150
        y: 78

        Row {
            spacing: 14

            Label { term: "WIN"; width: implicitWidth; height: 52; color: Theme.textSoft }
            Label { name: "TxtAmount"; width: 190; height: 52; align: Text.AlignLeft; size: Theme.textLarge; header: true; color: Theme.gold }
        }
    }
    Label { name: "TxtPlayerCount"; x: 150; y: 136; width: 300; height: 40; align: Text.AlignLeft; size: Theme.textSmall; color: Theme.textSoft }
    Layer { name: "Highlight"; active: false }
}
