// The hints over the seats' panels; see CoachMarks.h. In board units.
import QtQuick
import Kit

Layer {
    id: root
    readonly property point own: Qt.point(-776, -300)
    readonly property point opponent: Qt.point(776, 300)

    component PanelCutOut: CutOut { width: 410; height: 400 }

    MaskArea {
        PanelCutOut { name: "DiceRoll"; at: root.own }
        PanelCutOut { name: "Undo"; at: root.own }
        PanelCutOut { name: "AddBuddyMP"; at: root.opponent }
    }
    Layer {
        name: "Dialogues"

        Bubble { name: "DiceRoll"; at: Qt.point(-710, 40); term: "Press_OK_To_Roll"; tail: Qt.point(194, 162) }
        Bubble { name: "Undo"; at: Qt.point(-610, 80); width: 720; height: 250; tail: Qt.point(194, 242) }
        Bubble {
            name: "AddBuddyMP"
            at: Qt.point(630, -60)
            width: 620
            height: 210
            tail: Qt.point(456, 8)
            term: "Tap_on_opponent_s_profile_to_A"
        }
    }
}
