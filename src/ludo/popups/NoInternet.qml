// See InGamePopupsManager.h.
import QtQuick
import Kit

Popup {
    components: ["InGameDataConflict"]

    MatchNotice {
        title: "No_Internet_Connection_"
        sprite: "common/globe"
        message: "Brimvale_may_not_be_connected"
        buttonName: "BtnEnd"
        buttonTerm: "Menu"
    }
}
