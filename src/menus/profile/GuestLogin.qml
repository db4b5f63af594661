// See GuestLogin.h.
import QtQuick
import Kit

Screen {
    title: "Your_Profile"
    components: ["GuestLogin", "ShowCountry"]

    component Facebook: Button {
        x: 48
        y: 692
        width: 470
        height: 72
        size: Theme.textBody
        color: Theme.quiet
    }

    Layer {
        name: "EnterLoginDetails"
        components: ["ProfileImageSelection"]

        Layer {
            name: "Back"
            BackButton { name: "BtnBackLock" }
        }
        Panel {
            id: card
            x: Theme.marginX + 16
            y: 178
            width: 566
            height: 810

            Node {
                name: "ProfileImageButton"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 36
                width: 220
                height: width

                Layer {
                    name: "Mask"
                    Avatar { name: "UserProfileImage"; anchors.fill: parent; rim: Theme.gold }
                }
            }
            Field { name: "UserNameInputField"; x: 48; y: 290; width: 470; characterLimit: 40; placeholder: "Enter_Name_here" }
            Button {
                name: "DoneButton"
                x: 48
                y: 548
                width: 470
                height: 104
                icon: "check"
                term: "Profile_Done"
                primary: true
            }
            Label {
                name: "TxtCharLimit"
                active: false
                x: 48
                y: 540
                width: 470
                height: 120
                wrap: true
                header: true
                term: "Name_rule"
                color: Theme.gold
            }
            Facebook { name: "FbLogInButton"; icon: "login"; term: "Login_with_Facebook" }
            Facebook { name: "FbLogOutButton"; icon: "logout"; term: "LogOut" }
        }
        Panel {
            x: card.x + card.width + 36
            y: card.y
            width: 1094
            height: card.height

            Label { term: "SELECT_PROFILE_PICTURE"; x: 40; y: 26; width: parent.width - 80; header: true; color: Theme.textSoft }
            List {
                name: "ChooseImageScrollView"
                x: 14
                y: 80
                width: parent.width - 28
                height: parent.height - 100
                columns: 8
                spacing: 18
            }
        }
        // Last, so that its list covers the rest
        Layer {
            name: "CounrtyListDropdown"

            ListRow {
                name: "CountrySelectionBtn"
                x: card.x + 48
                y: card.y + 410
                width: 470
                trailingIcon: "expand_more"

                Layer {
                    name: "FlagContentHolder"
                    Picture { name: "Flag"; x: 30; y: 19; width: 64; height: 48; radius: 8 }
                }
                Layer {
                    name: "CountryNameHolder"
                    Label { name: "Label"; x: 110; width: 300; height: 86; wrap: true; align: Text.AlignLeft; header: true }
                }
            }
            Layer { name: "CountryPopup"; source: "menus/profile/ShowCountry" }
        }
    }
}
