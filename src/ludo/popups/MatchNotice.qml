// A popup of the match with a picture, a message and one button.
import QtQuick
import Kit

PopupFrame {
    property alias sprite: picture.sprite
    property alias message: body.term
    property alias buttonName: button.name
    property alias buttonTerm: button.term

    width: 1040
    height: 520

    Picture { id: picture; x: 70; y: 96; width: 230 }
    Label { id: body; name: "TxtMessage"; x: 340; y: 86; width: 630; height: 250; wrap: true; size: 34 }
    ButtonRow {
        Button { id: button; term: "OK"; primary: true; firstFocus: true }
    }
}
