// See LMPModeSelection.h.
import QtQuick
import Kit

Screen {
    title: "How_to_Play_"
    components: ["LMPHelp"]

    component PageTab: Button {
        y: 50
        width: 340
        radius: height / 2
        color: cover.visible ? Theme.quiet : Theme.cream

        Node { id: cover; name: "BtnImgShadow" }
    }
    component Page: Node {
        property alias lead: first.term
        property alias detail: second.term
        x: 60
        y: 184
        width: 1340
        height: 420

        Well { anchors.fill: parent }
        Label { id: first; x: 620; y: 30; width: 670; height: 180; wrap: true; size: Theme.textLarge; header: true }
        Label { id: second; x: 620; y: 210; width: 670; height: 180; wrap: true; color: Theme.textSoft }
    }

    BackButton {}
    Panel {
        name: "ImgBG"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 190
        width: 1460
        height: 790

        PageTab { name: "BtnSingle"; term: "Single"; x: 360 }
        PageTab { name: "BtnTeamUp"; term: "Team_Up"; x: 760 }
        Page {
            name: "SingleContent"
            lead: "In_single_mode_you_play_agains"
            detail: "Ludo_game_is_played_between_2_"
            Picture { x: 70; y: 20; width: 490; height: 380; sprite: "menu/ludo-local" }
        }
        Page {
            name: "TeamUpContent"
            lead: "In_team_up_mode_make_a_team_of"
            detail: "The_first_team_to_move_all_the"
            Versus { x: 50; width: 530; anchors.verticalCenter: parent.verticalCenter }
        }
    }
    Button { name: "BtnOkay"; term: "OKAY"; primary: true; firstFocus: true; x: 760; y: 838; width: 400 }
}
