// What both support forms look like; see SupportForm.h.
import QtQuick
import Kit

Screen {
    title: "Contact_Us"

    component Blink: Box {
        active: false
        anchors.fill: parent
        anchors.margins: -8
        radius: Theme.radius + 8
        rim: Theme.danger
        rimWidth: 14
    }

    BackButton {}
    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 180
        width: 1500
        height: 790

        Field { name: "TxtUsername"; placeholder: "Your_name_"; characterLimit: 40; x: 70; y: 56; width: 520 }
        Field {
            name: "InputFieldYourEmail"
            placeholder: "Your_E_mail_"
            characterLimit: 120
            firstFocus: true
            x: 650
            y: 56
            width: 780

            Blink { name: "EmailBlink" }
        }
        Dropdown {
            name: "Dropdown"
            linkUp: "../InputFieldYourEmail"
            x: 70
            y: 180
            width: 1360
            listHeight: 580

            Blink { name: "DropdownBlink" }
        }
        Field {
            name: "InputFieldMessage"
            placeholder: "Type_your_message_here_"
            multiline: true
            // Beyond what may be sent, so that a long text is refused instead of silently cut
            characterLimit: 400
            linkUp: "../Dropdown"
            linkDown: "../InputFieldEnterCaptchaHere"
            x: 70
            y: 304
            width: 1360
            height: 190

            Blink { name: "MsgBlink" }
        }
        Well {
            name: "TxtCaptcha"
            x: 70
            y: 534
            width: 520
            height: 84
            rim: Theme.panelRim
            rimWidth: 2

            Label { name: "Text"; anchors.fill: parent; size: Theme.textTitle; fontName: "code"; color: Theme.gold }
        }
        Field {
            name: "InputFieldEnterCaptchaHere"
            placeholder: "Enter_captcha_here_"
            characterLimit: 12
            linkUp: "../InputFieldMessage"
            linkDown: "../BtnSend"
            x: 650
            y: 534
            width: 780

            Blink { name: "CaptchaBlink" }
        }
        Button { name: "BtnSend"; term: "Send"; icon: "send"; primary: true; linkUp: "../InputFieldEnterCaptchaHere"; x: 540; y: 660; width: 420 }
    }
    Popup {
        name: "PanelLoading"
        active: false

        Spinner { anchors.centerIn: parent; width: 160 }
    }
}
