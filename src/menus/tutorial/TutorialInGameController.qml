// See CoachMarks.h. The whole of it is the button that closes a hint for a mouse.
import QtQuick
import Kit

Layer {
    property bool navigable: false
    property bool interactable: true
    property bool selected: false

    widgets: ["Button"]
    components: ["TutorialInGameController"]

    MaskArea {}
    Layer {
        name: "Dialogues"

        Bubble {
            name: "AddBuddyProfile"
            at: Qt.point(0, -390)
            width: 1000
            height: 140
            tail: Qt.point(500, 8)
            term: "Add_Player_as_buddy_on_opponen"
        }
    }
}
