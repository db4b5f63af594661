// See ChatController.h.
import QtQuick
import Kit

Popup {
    components: ["ChatController"]

    BackdropButton { name: "BtnBgClose"; frameWidth: frame.width; frameHeight: frame.height }
    PopupFrame {
        id: frame
        title: "Chat_Title"
        width: 1200
        height: 880

        CloseButton {}
        Button {
            name: "BtnSwitchType"
            x: 40
            y: 40
            width: 280
            term: "Custom"
        }
        Node {
            name: "PresetChatBG"
            components: ["PresetChatController"]
            x: 40
            y: 80
            width: parent.width - 80
            height: parent.height - 120

            List {
                name: "Scroll View"
                anchors.fill: parent
                columns: 2
            }
        }
        Node {
            name: "CustomChatBG"
            active: false
            components: ["CustomChatController"]
            x: 40
            y: 140
            width: parent.width - 80
            height: parent.height - 180

            List {
                name: "Scroll View"
                width: parent.width
                height: parent.height - 130
            }
            Node {
                name: "ChatInputBox"
                y: parent.height - 100
                width: parent.width
                height: 100

                Field { name: "InputField"; width: 760; characterLimit: 60; placeholder: "Custom" }
                Button {
                    name: "BtnSend"
                    x: 800
                    term: "Send"
                    primary: true
                    width: 300

                    Label { name: "TextLimit"; y: -36; width: parent.width; height: 32; size: Theme.textSmall }
                }
            }
        }
    }
}
