// The hints over the seats' panels; see CoachMarks.h. In board units.
import QtQuick
import Kit

Layer {
    id: root
    readonly property point own: Qt.point(-776, -318)
    readonly property point opponent: Qt.point(776, 282)

    component PanelCutOut: CutOut { width: 412; height: 344 }

    MaskArea {
        PanelCutOut { name: "DiceRoll"; at: root.own }
        PanelCutOut { name: "Undo"; at: root.own }
        PanelCutOut { name: "AddBuddyMP"; at: root.opponent }
    }
    Layer {
        name: "Dialogues"

        Bubble { name: "DiceRoll"; at: Qt.point(-710, -10); term: "Press_OK_To_Roll"; tail: Qt.point(194, 162) }
        Bubble { name: "Undo"; at: Qt.point(-610, 30); width: 720; height: 250; tail: Qt.point(194, 242) }
        Bubble {
            name: "AddBuddyMP"
            at: Qt.point(630, -50)
            width: 620
            height: 210
            tail: Qt.point(456, 8)
            term: "Tap_on_opponent_s_profile_to_A"
        }
    }
}
