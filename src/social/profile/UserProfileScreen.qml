// See UserProfileManager.h.
import QtQuick
import Kit

Popup {
    components: ["UserProfileManager"]

    PopupFrame {
        title: "Player_Profile"
        width: 1600
        height: 900

        Node {
            name: "ProfileAreaBg"
            x: 40
            y: 80
            width: 1000
            height: 780

            Node {
                name: "ProfileStats"
                anchors.fill: parent

                Avatar { name: "Pic"; width: 180; height: 180; sprite: "Avatar/Avatars/00" }
                Node {
                    name: "NameBox"
                    x: 210
                    width: 760
                    height: 70

                    Label { name: "Text"; anchors.fill: parent; align: Text.AlignLeft; header: true; size: Theme.textLarge }
                }
                Node {
                    name: "CountryBox"
                    x: 210
                    y: 70
                    width: 760
                    height: 56

                    Picture { name: "Flag"; width: 72; height: 48; y: 4; stretch: true }
                    Label { name: "Text"; x: 90; width: 670; height: parent.height; align: Text.AlignLeft }
                }
                Node {
                    name: "CoinsBox"
                    x: 210
                    y: 126
                    width: 760
                    height: 56

                    Icon { glyph: "paid"; color: Theme.gold; size: 44; y: 6 }
                    Label { name: "Text"; x: 60; width: 700; height: parent.height; align: Text.AlignLeft; header: true }
                }
                Label { x: 0; y: 220; width: 960; height: 48; term: "vs_Computer"; align: Text.AlignLeft; header: true }
                Node {
                    name: "VsComputerStats"
                    y: 276
                    width: 960
                    height: 120

                    StatButton { name: "WinStat"; label: "Games_Won_Tally"; explanation: "Explain_their_computer_wins" }
                    StatButton { name: "LoseStat"; x: 320; label: "Games_Lost_Tally"; explanation: "Explain_their_computer_losses" }
                }
                Label { x: 0; y: 420; width: 960; height: 48; term: "Online_Multiplayer"; align: Text.AlignLeft; header: true }
                Node {
                    name: "OMPStats"
                    y: 476
                    width: 960
                    height: 270

                    StatButton { name: "WinStat"; label: "Games_Won_Tally"; explanation: "Explain_their_online_wins" }
                    StatButton { name: "LoseStat"; x: 320; label: "Games_Lost_Tally"; explanation: "Explain_their_online_losses" }
                    StatButton { name: "WinStreakStat"; x: 640; label: "Win_Streak"; explanation: "Explain_their_streak" }
                    StatButton { name: "OppTokenCapStat"; y: 140; width: 470; label: "Opponent_Tokens_Captured"; explanation: "Explain_their_online_count" }
                    StatButton { name: "MyTokenCapStat"; x: 490; y: 140; width: 470; label: "My_Tokens_Captured"; explanation: "Explain_their_online_count" }
                }
            }
        }
        Node {
            x: 1080
            y: 80
            width: 480
            height: 780

            Button { name: "BtnAddBuddy"; width: 480; term: "Add_as_Buddy"; primary: true; firstFocus: true }
            Button {
                name: "BtnBuyMoreBuddies"
                active: false
                width: 480
                term: "Buy_More_Buddies"
                primary: true

                FocusRing { name: "Highlight"; active: false; visible: true }
            }
            Button { name: "BtnRemoveBuddy"; active: false; width: 480; term: "Remove_Buddy"; color: Theme.danger }
            Label {
                name: "BuddyReqSent"
                active: false
                width: 480
                height: Theme.controlHeight
                wrap: true
                term: "Buddy_request_sent_Not_accepte"
            }
            Label {
                name: "AddBuddyHint"
                active: false
                y: 110
                width: 480
                height: 100
                wrap: true
                size: Theme.textSmall
                term: "Add_Player_as_buddy_on_opponen"
            }
            Toggle { name: "BtnBlockChat"; y: 230; width: 480; term: "Block_Chat" }
            Toggle { name: "BtnBlockGift"; y: 346; width: 480; term: "Block_Gifts" }
            Button { name: "BtnReportPlayer"; y: 462; width: 480; term: "Report_Player"; color: Theme.danger }
            Button { name: "BtnBack"; y: 660; width: 480; term: "Back" }
        }
    }
}
