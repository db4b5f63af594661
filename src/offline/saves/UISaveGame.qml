// See SaveGameBV.h.
import QtQuick
import Kit

Popup {
    components: ["UISaveGame"]

    SaveGameForm { fieldName: "InputFieldGameName"; yesName: "ButtonSave"; noName: "ButtonDontSave" }
}
