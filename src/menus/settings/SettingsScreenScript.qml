// See SettingsScreenScript.h.
import QtQuick
import Kit

Screen {
    title: "Settings"
    components: ["SettingsScreenScript"]

    component Group: Node {
        default property alias rows: column.data
        width: column.width
        height: column.height
        data: Column { id: column; spacing: 30 }
    }
    component Setting: Well {
        property alias icon: mark.glyph
        property alias term: label.term
        width: 640
        height: 140

        Icon { id: mark; x: 30; anchors.verticalCenter: parent.verticalCenter; size: 52; color: Theme.gold }
        Label {
            id: label
            x: 104
            anchors.verticalCenter: parent.verticalCenter
            width: 300
            align: Text.AlignLeft
            size: Theme.textLarge
            header: true
        }
    }
    component SettingSwitch: Switch {
        x: 432
        anchors.verticalCenter: parent.verticalCenter
    }

    Panel {
        name: "Content"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 180
        width: 1500
        height: Math.max(choices.height, links.height) + 120

        Column {
            id: choices
            x: 70
            y: 60
            spacing: 30

            Group {
                name: "AudioParent"

                Setting {
                    icon: "library_music"
                    term: "Music"
                    SettingSwitch { name: "BtnMusic"; iconOn: "music_note"; iconOff: "music_off"; firstFocus: true }
                }
                Setting {
                    icon: "speaker"
                    term: "Sound_Effects"
                    SettingSwitch { name: "BtnSound"; iconOn: "volume_up"; iconOff: "volume_off" }
                }
            }
            Group {
                name: "LanguageParent"

                ListRow {
                    name: "BtnLanguage"
                    components: ["LanguageSelectionSettings"]
                    height: 140
                    icon: "translate"
                    term: "Language"
                    size: Theme.textLarge
                    leading: 104
                    trailing: 300

                    Label {
                        name: "TxtCurrent"
                        x: 350
                        y: 46
                        width: 210
                        align: Text.AlignRight
                        header: true
                        color: Theme.gold
                    }
                }
            }
            Node {
                name: "VersionParent"
                width: 640
                height: 192

                Picture { x: 160; width: 320; height: 150; sprite: "brand/logo" }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    spacing: 12

                    Label { term: "Version"; size: Theme.textSmall; color: Theme.textSoft }
                    Label { name: "TxtVersion"; size: Theme.textSmall; color: Theme.textSoft }
                }
            }
        }
        Column {
            id: links
            x: 790
            // Snakes and Ladders shows fewer of these, in the middle.
            y: 60 + Math.max(0, choices.height - height) / 2
            spacing: 30

            Group {
                name: "GameParent"
                ListRow { name: "BtnHowToPlay"; icon: "help"; term: "How_to_Play_" }
                ListRow { name: "BtnRules"; icon: "menu_book"; term: "Rules" }
            }
            Group {
                name: "SupportMail"
                ListRow { name: "BtnSupportMail"; icon: "inbox"; term: "News" }
                ListRow { name: "BtnNewMail"; icon: "mail"; term: "Contact_Us" }
            }
            Group {
                name: "PolicyParent"
                ListRow { name: "BtnPrivacyAndTerms"; icon: "verified_user"; term: "Privacy_Terms" }
            }
            Group {
                name: "Rate"
                ListRow { name: "BtnRate"; icon: "star"; term: "Rate_Us"; trailingIcon: "open_in_new" }
            }
        }
    }

    // Loaded when first opened, since few players open it at all
    Layer { name: "Panel"; active: false; source: "menus/settings/LanguageChoices" }
}
