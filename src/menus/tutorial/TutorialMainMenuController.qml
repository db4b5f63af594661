// See CoachMarks.h. The whole of it is the button that closes a hint for a mouse.
import QtQuick
import Kit

Layer {
    property bool navigable: false
    property bool interactable: true
    property bool selected: false

    focusLayer: Theme.screenLayer
    widgets: ["Button"]
    components: ["TutorialMainMenuController"]

    MaskArea {
        // The first place of the private waiting room that invites a player
        CutOut { name: "PlayerSearch"; at: Qt.point(-190, 0); width: 340; height: 440 }
    }
    Layer {
        name: "Dialogues"

        Bubble {
            name: "PlayerSearch"
            bodyName: "TutorialBubble"
            at: Qt.point(450, 0)
            width: 800
            height: 340
            footer: 140
            term: "Tap_here_to_invite_your_Facebo"

            ButtonRow {
                Button { name: "BtnBack"; term: "I_got_it_"; color: Theme.plain; firstFocus: true }
            }
        }
        Bubble { name: "WatchVideo"; at: Qt.point(0, -180); width: 640; term: "Watch_video_get_free_coins" }
    }
}
