// See InGamePopupsManager.h.
import QtQuick
import Kit

Popup {
    components: ["InGameDataConflict"]

    MatchNotice {
        title: "Oops_"
        sprite: "common/door"
        message: "Match_Ended_Meanwhile"
        buttonName: "BtnEnd"
        buttonTerm: "Menu"
    }
}
