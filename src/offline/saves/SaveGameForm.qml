// The body of the save dialogs: the question, a name and the two answers.
import QtQuick
import Kit

PopupFrame {
    property alias fieldName: field.name
    property alias yesName: yes.name
    property alias noName: no.name

    title: "SAVE_GAME"
    height: 600

    Label { term: "Do_you_want_to_save_game_"; x: 60; y: 96; width: 840; size: Theme.textLarge; header: true }
    Label { term: "Enter_Game_Name_"; x: 132; y: 208; width: 696; align: Text.AlignLeft; color: Theme.textSoft }
    Field { id: field; x: 132; y: 272; width: 696; characterLimit: 25; linkDown: "../" + yes.name }
    ButtonRow {
        Button { id: no; term: "No" }
        Button { id: yes; term: "Yes"; icon: "save"; primary: true; firstFocus: true }
    }
}
