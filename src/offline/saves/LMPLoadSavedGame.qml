// See LMPLoadSavedGame.h.
import QtQuick
import Kit

Screen {
    title: "LOAD_GAMES"
    components: ["LMPLoadSavedGame"]

    BackButton { name: "BtnClose" }
    Panel { anchors.fill: list; anchors.margins: -12 }
    List {
        id: list
        name: "Parent"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 190
        width: 1660
        height: 780
    }
    EmptyNote { anchors.fill: list; sprite: "menu/ludo-local"; term: "No_saved_games_yet" }
}
