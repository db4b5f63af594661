// See ReportPlayerManager.h.
import QtQuick
import Kit

Popup {
    components: ["ReportPlayerManager"]

    PopupFrame {
        name: "Parent"
        title: "Report_Player"
        width: 1200
        height: 780

        Node {
            name: "ProfileAreaBg"
            x: 60
            y: 80
            width: 1080
            height: 520

            Node {
                name: "ProfileStats"
                anchors.fill: parent

                Avatar { name: "Pic"; width: 160; height: 160; sprite: "Avatar/Avatars/00" }
                Node {
                    name: "NameBox"
                    x: 190
                    width: 880
                    height: 80

                    Label { name: "Text"; anchors.fill: parent; align: Text.AlignLeft; header: true; size: Theme.textLarge }
                }
                Node {
                    name: "CountryBox"
                    x: 190
                    y: 80
                    width: 880
                    height: 60

                    Label { name: "Text"; anchors.fill: parent; align: Text.AlignLeft }
                }
                Label { y: 200; width: 1080; height: 60; term: "Report_Why"; align: Text.AlignLeft; header: true }
                Node {
                    name: "OffenseList"
                    y: 280
                    width: 1080
                    height: 230

                    Node {
                        name: "CategoryProfile"
                        width: 1080
                        height: Theme.controlHeight

                        Toggle { name: "OffenseToggle"; width: 1080; term: "Offensive_Profile_Picture" }
                    }
                    Node {
                        name: "CategoryName"
                        y: 120
                        width: 1080
                        height: Theme.controlHeight

                        Toggle { name: "OffenseToggle"; width: 1080; term: "Offensive_Name"; firstFocus: true }
                    }
                }
            }
        }
        ButtonRow {
            Button { name: "BtnBack"; term: "Back" }
            Button { name: "BtnSubmit"; term: "Submit"; primary: true }
        }
    }
}
