// See InGamePopupsManager.h.
import QtQuick
import Kit

Popup {
    components: ["InGameDataConflict"]

    MatchNotice {
        title: "Oops_"
        sprite: "common/die"
        message: "Match_Out_Of_Step"
        buttonName: "BtnEnd"
        buttonTerm: "Menu"
    }
}
