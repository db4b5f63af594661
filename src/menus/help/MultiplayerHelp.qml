// See MultiplayerHelp.h.
import QtQuick
import Kit

Popup {
    components: ["MultiplayerHelp"]

    component Topic: Well {
        property alias sprite: picture.sprite
        property alias title: heading.term
        x: 50
        width: 1340

        Picture { id: picture; x: 40; anchors.verticalCenter: parent.verticalCenter; width: 200; height: 170 }
        Label { id: heading; x: 280; y: 20; width: 1020; align: Text.AlignLeft; size: Theme.textLarge; header: true; color: Theme.gold }
    }
    component Line: Label { x: 280; width: 1020; height: 84; align: Text.AlignLeft; wrap: true }

    PopupFrame {
        name: "Panel"
        title: "Help"
        anchors.verticalCenterOffset: 20
        width: 1440
        height: 860

        Topic {
            y: 84
            height: 380
            sprite: "menu/robot"
            title: "Automove"

            Line { y: 80; term: "If_you_skip_a_turn_it_will_aut" }
            Line { y: 170; term: "You_will_lose_the_game_on_exha" }
            Row {
                x: 280
                y: 284
                spacing: 18

                Repeater {
                    model: 5
                    Picture { name: "Dot" + index; width: 60 }
                }
                Label { term: "Missed_turns"; height: 60; header: true; color: Theme.textSoft }
            }
        }
        Topic {
            y: 488
            height: 200
            sprite: "menu/friends"
            title: "Buddies"

            Line { y: 84; term: "Tap_on_opponent_s_profile_to_A" }
        }
    }
    Button { name: "BtnBack"; term: "I_got_it_"; primary: true; firstFocus: true; x: 750; y: 856; width: 420 }
}
