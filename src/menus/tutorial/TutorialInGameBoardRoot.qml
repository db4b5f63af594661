// The hint over the board; see CoachMarks.h. In board units.
import QtQuick
import Kit

Layer {
    MaskArea {
        CutOut { name: "TokenPick"; at: Qt.point(-324, -324); width: 440; height: 440 }
    }
    Layer {
        name: "Dialogues"

        Bubble { name: "TokenPick"; at: Qt.point(-324, 34); term: "Select_your_token_to_move" }
    }
}
