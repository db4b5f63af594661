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
        // PENDING: fit it and its bubble to the waiting room
        CutOut { name: "PlayerSearch"; at: Qt.point(0, -170); width: 1500; height: 440 }
    }
    Layer {
        name: "Dialogues"

        Bubble {
            name: "PlayerSearch"
            bodyName: "TutorialBubble"
            at: Qt.point(0, 275)
            width: 900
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
