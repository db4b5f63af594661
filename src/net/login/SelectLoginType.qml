// See SelectLoginType.h.
import QtQuick
import Kit

Screen {
    components: ["SelectLoginType"]

    component Note: Label {
        width: 900
        size: Theme.textSmall
        color: Theme.textSoft
        anchors.horizontalCenter: parent.horizontalCenter
    }

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.marginY + 6
        width: 660
        height: 308
        sprite: "brand/logo"
    }
    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 392
        width: 1300
        height: 600

        Repeater {
            model: [[60, 70, 170, "01"], [110, 270, 130, "08"], [1070, 70, 170, "22"], [1060, 270, 130, "35"]]

            Avatar {
                x: modelData[0]
                y: modelData[1]
                width: modelData[2]
                sprite: "Avatar/Avatars/" + modelData[3]
            }
        }
        Button {
            name: "BtnGuestLogin"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 64
            width: 640
            height: 120
            size: 46
            icon: "person"
            term: "Play_as_Guest"
            primary: true
            firstFocus: true
        }
        Note { term: "OR"; y: 208; size: Theme.textBody; header: true }
        Button {
            name: "BtnFbLogin"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 268
            width: 640
            icon: "login"
            term: "Login_with_Facebook"
        }
        Note { term: "By_continuing_I_agree"; y: 416 }
        Button {
            name: "BtnPrivacyPolicy"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 476
            width: 440
            height: 76
            size: Theme.textBody
            icon: "verified_user"
            term: "Privacy_Terms"
            color: Theme.quiet
        }
    }
}
