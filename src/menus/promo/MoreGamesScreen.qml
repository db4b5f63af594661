// See MoreGamesScreen.cpp.
import QtQuick
import Kit

Screen {
    title: "MORE_GAMES"
    components: ["MoreGamesScreen"]

    component Game: Panel {
        property alias term: label.term
        property alias picture: art.sprite
        width: 480
        height: 560

        Picture { id: art; x: 60; y: 50; width: 360 }
        Label { id: label; x: 24; y: 450; width: 432; size: Theme.textLarge; header: true }
    }

    BackButton { firstFocus: true }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 240
        spacing: 56

        Game { term: "Switch_To_Ludo"; picture: "menu/ludo" }
        Game { term: "Snakes_Ladders"; picture: "menu/snakes" }
        Game { term: "Seven_Up"; picture: "menu/sevenup" }
    }
    Label { term: "More_Games_Hint"; x: 260; y: 870; width: 1400; size: Theme.textLarge; raised: true }
}
