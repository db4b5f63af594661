// See SaveGameBV.h.
import QtQuick
import Kit

Popup {
    components: ["SaveGameBV"]

    SaveGameForm { name: "Parent"; fieldName: "SaveGameName"; yesName: "BtnYes"; noName: "BtnNo" }
}
