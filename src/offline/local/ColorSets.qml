// The two sets of colours of LMPColorSelectionTwoP.
import QtQuick
import Kit

ToggleGroup {
    name: "TglColorSelectionGroup"

    component Name: Field {
        property int player
        name: "InputFieldPlayer" + player
        x: 130
        width: 590
        text: "Player " + player
        placeholderText: "Player " + player
        characterLimit: 12
    }
    // The names hang below the toggle, where the remote can tell them from it
    component ColorSet: Toggle {
        id: set
        property int first
        property int second
        width: 750
        height: 210
        radius: Theme.panelRadius
        feedback: "ButtonHighlightEventHandler"

        Token { tokenColor: set.first; x: 130; y: 14; width: 130 }
        VersusBadge { x: 320; y: 46; width: 110 }
        Token { tokenColor: set.second; x: 490; y: 14; width: 130 }
        Well { y: 234; width: set.width; height: 242 }
        Token { tokenColor: set.first; x: 30; y: 256; width: 66 }
        Token { tokenColor: set.second; x: 30; y: 366; width: 66 }
        Name { player: 1; y: 258 }
        Name { player: 2; y: 368 }
        Layer {
            name: "ImgTransparent"
            Box { anchors.fill: parent; radius: set.radius; color: Theme.shadow }
        }
    }

    ColorSet { name: "TglTwoP1"; first: 0; second: 2 }
    ColorSet { name: "TglTwoP2"; first: 1; second: 3; x: 790 }
}
