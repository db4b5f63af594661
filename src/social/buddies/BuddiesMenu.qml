// See BuddiesMenu.h.
import QtQuick
import Kit

Screen {
    title: "BUDDIES"
    components: ["BuddiesMenu"]

    component Note: Label {
        x: 60
        y: 220
        width: 1540
        height: 200
        wrap: true
        size: Theme.textLarge
        color: Theme.textSoft
    }

    BackButton { name: "BtnBack" }
    Panel {
        name: "BuddiesContentParent"
        x: 130
        y: 190
        width: 1660
        height: 820

        ToggleGroup {
            name: "TglGroup"
            x: 40
            y: 36

            Row {
                spacing: 18

                Tab { name: "Toggle0"; term: "Challenges"; width: 300 }
                Tab { name: "Toggle1"; term: "Buddy_Requests"; width: 300 }
                Tab { name: "Toggle2"; term: "Facebook_Friends"; width: 300 }
                Tab { name: "Toggle3"; term: "Buddies"; width: 300 }
            }
        }
        Button { name: "BtnBuyMoreBuddies"; x: 1300; y: 36; width: 330; height: 76; term: "Buy_More_Buddies"; size: Theme.textSmall }
        Node {
            name: "ImgBg"
            y: 130
            width: 1660
            height: 690

            Layer {
                name: "PopUpChallenges"
                active: false
                components: ["PlayerChallengesUI"]

                Note { name: "TxtNoDataMsg"; term: "No_Challenges"; active: false }
                List {
                    name: "Parent"
                    components: ["ScrollSelectionHandler"]
                    x: 30
                    y: 20
                    width: 1600
                    height: 650
                }
            }
            Layer {
                name: "PopUpBuddyRequest"
                active: false
                components: ["PendingBuddyRequestsListUI"]

                Note { name: "TxtNoDataMsg"; term: "You_don_t_have_any_buddy_reque" }
                List {
                    name: "Parent"
                    components: ["ScrollSelectionHandler"]
                    x: 30
                    y: 20
                    width: 1600
                    height: 650
                }
            }
            Layer {
                name: "PopUpFBFriends"
                active: false
                components: ["ShowFbFriendList"]

                List { name: "Parent"; components: ["ScrollSelectionHandler"]; x: 30; y: 20; width: 1600; height: 650 }
                Node {
                    name: "FacebookNotLogin"
                    width: 1660
                    height: 690

                    Note { y: 160; term: "Facebook_login_unavailable" }
                    Button { name: "FbLogInButton"; x: 580; y: 420; width: 500; term: "Login_with_Facebook" }
                }
            }
            Layer {
                name: "PopUpBuddies"
                active: false
                components: ["ShowBuddiesList"]

                Label { name: "Txtheading"; x: 60; y: 10; width: 1540; height: 60; align: Text.AlignLeft; header: true; color: Theme.gold }
                Note { name: "TxtNoBuddiesMsg"; term: "No_buddies_yet_Play_Online_mul" }
                List {
                    name: "Parent"
                    components: ["ScrollSelectionHandler"]
                    x: 30
                    y: 80
                    width: 1600
                    height: 590
                }
            }
        }
    }
}
