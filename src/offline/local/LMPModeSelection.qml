// See LMPModeSelection.h.
import QtQuick
import Kit

Screen {
    title: "LOCAL_MULTIPLAYER"
    components: ["LMPModeSelection"]

    component Mode: PictureToggle {
        id: mode
        width: 600
        height: 440
        linkDown: "../../../BtnNext"

        Layer {
            name: "shadow"
            active: !mode.isOn
            Box { anchors.fill: parent; radius: mode.radius; color: Theme.shadow; opacity: 0.6 }
        }
    }
    component Help: Button {
        y: 580
        width: 300
        term: "How_to_Play_"
        icon: "help"
        size: Theme.textBody
        color: Theme.quiet
    }

    BackButton {}
    Panel {
        name: "ImgBG"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 210
        width: 1460
        height: 730

        ToggleGroup {
            name: "ToggleGroup"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70

            Row {
                spacing: 80

                Mode { name: "TglSingle"; label: "Single"; picture: "menu/ludo-local"; isOn: true }
                Mode {
                    id: teamUp
                    name: "TglTeamUp"
                    label: "Team_Up"
                    Versus { anchors.centerIn: teamUp.stage; width: 540 }
                }
            }
        }
        Help { name: "BtnHelpSingle"; x: 90 }
        Help { name: "BtnHelpTeamup"; x: 1070 }
    }
    Button { name: "BtnNext"; term: "Next"; primary: true; x: 760; y: 790; width: 400 }
}
