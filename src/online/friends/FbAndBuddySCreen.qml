// See FbAndBuddySCreen.h.
import QtQuick
import Kit

Screen {
    title: "Invite_Friends"
    components: ["FbAndBuddySCreen"]

    component Note: Label {
        x: 60
        width: 1540
        height: 200
        wrap: true
        size: Theme.textLarge
        color: Theme.textSoft
    }

    BackButton {}
    Panel {
        x: 130
        y: 190
        width: 1660
        height: 800

        ToggleGroup {
            name: "TglGroup"
            x: 60
            y: 40

            Row {
                spacing: 24

                Tab { name: "Toggle0"; term: "Facebook_Friends"; width: 420 }
                Tab {
                    id: buddiesTab
                    name: "Toggle1"
                    width: 420

                    Label { name: "Label"; anchors.fill: parent; anchors.bottomMargin: Theme.depth; header: true; color: Theme.inkOn(buddiesTab.color) }
                }
            }
        }
        Layer {
            name: "FbFriendList"
            active: false
            components: ["ShowFBFriendListPMP"]

            Node {
                name: "Searching"
                active: false
                x: 900
                y: 136

                Field { name: "InputField"; width: 700; height: 84; characterLimit: 20 }
            }
            List { name: "Parent"; components: ["ScrollSelectionHandler"]; x: 30; y: 236; width: 1600; height: 554 }
            Node {
                name: "FacebookNotLogin"
                width: 1660
                height: 800

                Note { y: 260; term: "Facebook_login_unavailable" }
                Button { name: "FbLogInButton"; x: 580; y: 520; width: 500; term: "Login_with_Facebook" }
            }
        }
        Layer {
            name: "BuddyList"
            active: false
            components: ["ShowBuddiesListPMP"]

            Label { name: "TxtEntry"; x: 60; y: 150; width: 760; height: 60; align: Text.AlignLeft; header: true; color: Theme.gold }
            Node {
                name: "Searching"
                x: 900
                y: 136

                Field { name: "InputField"; width: 700; height: 84; characterLimit: 20 }
            }
            Note { name: "TxtNoBuddiesMsg"; y: 300; term: "No_buddies_yet_Play_Online_mul" }
            List {
                name: "Parent"
                components: ["ScrollSelectionHandler"]
                x: 30
                y: 236
                width: 1600
                height: 554
            }
        }
    }
}
