// See LMPTeamUp.h.
import QtQuick
import Kit

Screen {
    title: "TEAM_UP"
    components: ["LMPTeamUp"]

    component Team: Node {
        property alias term: heading.term
        y: 60
        width: 660
        height: 470

        Well { anchors.fill: parent }
        Label { id: heading; x: 30; y: 26; width: 600; size: 48; header: true; color: Theme.gold }
    }
    component Member: Field {
        id: member
        property int player
        // Set by the component
        property int tokenColor: 0
        name: "InputFieldPlayer" + player
        x: 170
        y: player <= 2 ? 156 : 316
        width: 450
        placeholder: "Player_Name"
        characterLimit: 12

        Token { tokenColor: member.tokenColor; x: -144; y: -28; width: 100 }
    }

    BackButton {}
    Panel {
        name: "ImgBg"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 210
        width: 1620
        height: 730

        Team { name: "Group1"; term: "Team_1"; x: 60; Member { player: 1 } Member { player: 3 } }
        VersusBadge { x: 740; y: 230; width: 140 }
        Team { name: "Group2"; term: "Team_2"; x: 900; Member { player: 2 } Member { player: 4 } }

        Button {
            name: "BtnLoadSavedGames"
            term: "Load_Saved_Games"
            icon: "folder_open"
            size: Theme.textBody
            x: 60
            y: 584
            width: 460
        }
        Button { name: "BtnPlay"; term: "PLAY"; icon: "play_arrow"; primary: true; firstFocus: true; x: 610; y: 584; width: 400 }
        Button { name: "BtnHelp"; term: "Rules"; icon: "help"; size: Theme.textBody; x: 1100; y: 584; width: 460 }
    }
}
