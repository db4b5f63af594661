// One entry of HowToPlay.
import QtQuick
import Kit

Well {
    id: panel
    // In the list; set by code
    property int place: 0
    readonly property var pictures: ["menu/friends", "menu/online", "menu/classic"]

    width: 1380
    height: 206

    Picture { x: 30; y: 13; width: 220; height: 180; sprite: panel.pictures[panel.place % panel.pictures.length] }
    Label { name: "TxtTutorial"; x: 290; y: 20; width: 680; height: 166; align: Text.AlignLeft; size: 44; wrap: true }
    Button { name: "BtnYoutube"; term: "Watch"; icon: "play_circle_filled"; primary: true; x: 1010; y: 57 }
}
