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
            // Under the add button of the profile popup
            at: Qt.point(520, 170)
            width: 640
            height: 190
            tail: Qt.point(320, 8)
            term: "Add_Player_as_buddy_on_opponen"
        }
    }
}
