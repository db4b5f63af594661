// See SelectLanguageScreen.h.
import QtQuick
import Kit

Screen {
    components: ["SelectLanguageScreen"]

    // Each language names itself, so these are no terms
    component Language: Toggle {
        id: language
        property alias greeting: hello.text
        property alias title: own.text

        width: 340
        height: 230
        linkDown: "../../BtnContinue"

        Label {
            id: hello
            y: 36
            width: parent.width
            size: 64
            header: true
            color: language.isOn ? Theme.plain : Theme.gold
        }
        Label {
            id: own
            y: 136
            width: parent.width
            size: Theme.textLarge
            header: true
            color: Theme.inkOn(language.color)
        }
    }

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.marginY + 6
        width: 660
        height: 308
        sprite: "brand/logo"
    }
    Layer {
        name: "LanguageSelectPannel"

        Panel {
            name: "ImgBg"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 392
            width: 1300
            // Short enough for the continue button to stay clear of a toast.
            height: 548

            Label {
                term: "Please_select_your_Language"
                x: 60
                y: 40
                width: parent.width - 120
                size: 48
                header: true
            }
            ToggleGroup {
                name: "TglGroupLang"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 140

                Row {
                    spacing: 60

                    Language { name: "TglEnglish"; greeting: "Hello"; title: "English"; isOn: true; firstFocus: true }
                    Language { name: "TglHindi"; greeting: "नमस्ते"; title: "हिन्दी" }
                    Language { name: "TglIndonesian"; greeting: "Halo"; title: "Indonesia" }
                }
            }
            Button {
                name: "BtnContinue"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 412
                width: 420
                term: "Continue"
                primary: true
            }
        }
    }
}
