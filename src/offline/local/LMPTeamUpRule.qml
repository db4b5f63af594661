// See LMPTeamUpRule.h. Blue (0) and green (2) play against red (1) and yellow (3).
import QtQuick
import Kit

Book {
    id: book
    title: "TEAM_UP_RULES"
    components: ["LMPTeamUpRule"]

    component Move: MoveDiagram { anchors.centerIn: parent }
    // The four bases as they lie on the board, marked with their team or their place in the round
    component Corners: Grid {
        id: corners
        property bool showsTurns: false
        anchors.centerIn: parent
        columns: 2
        spacing: 24

        Repeater {
            model: [1, 2, 0, 3]

            Item {
                width: 240
                height: 236

                Slab { color: Theme.seats[modelData] }
                Box { x: 16; y: 14; width: 208; height: 200; radius: 20; color: Theme.cream }
                Token { tokenColor: modelData; x: 68; y: 20; width: 104 }
                Label {
                    term: corners.showsTurns ? "" : modelData % 2 ? "Team_2" : "Team_1"
                    text: corners.showsTurns ? modelData + 1 : ""
                    x: 24
                    y: 160
                    width: 192
                    height: 44
                    size: corners.showsTurns ? Theme.textLarge : Theme.textBody
                    header: true
                    color: Theme.ink
                }
            }
        }
    }

    Pager {
        name: "ScrollView"
        x: book.pageX
        y: book.pageY
        width: book.pageWidth
        height: book.pageHeight

        RulePage { title: "Team_1_vs_Team_2"; rule: "Players_sitting_diagonal_form_"; Corners {} }
        RulePage { title: "Taking_turns"; rule: "Turns_go_round_the_board"; later: Corners { showsTurns: true } }
        RulePage {
            title: "Team_Win_Condition"
            rule: "The_first_team_to_move_all_the"

            later: Item {
                anchors.fill: parent

                Picture { x: 260; y: 20; width: 240; sprite: "common/trophy" }
                Repeater {
                    model: 8
                    Token { tokenColor: index < 4 ? 2 : 0; x: 110 + index % 4 * 124 + (index < 4 ? 0 : 62); y: index < 4 ? 260 : 366; width: 108 }
                }
            }
        }
        RulePage {
            title: "Leaving_the_base"
            rule: "A_token_can_only_move_out_if_t"
            later: Move { roll: 6; specialAt: 0; special: "base"; before: [[0, 0]]; after: [[0], [0]] }
        }
        RulePage {
            title: "Capturing"
            rule: "If_a_token_captures_another_to"
            later: Move { roll: 3; before: [[0], [], [], [1]]; after: [[], [], [], [0]]; captured: [1] }
        }
        RulePage {
            title: "Safe_squares"
            rule: "These_are_safe_places_for_all_"
            outcome: "No_token_gets_captured"
            later: Move { roll: 2; specialAt: 2; special: "safe"; before: [[0], [], [1]]; after: [[], [], [0, 1]] }
        }
        RulePage {
            title: "Team_Up_Tokens"
            rule: "Teammate_can_sit_with_a_teamma"
            outcome: "No_token_gets_captured"
            later: Move { roll: 2; before: [[0], [], [2]]; after: [[], [], [0, 2]] }
        }
        RulePage {
            title: "Team_Up_Tokens"
            rule: "If_teammate_token_are_on_same_"
            outcome: "No_token_gets_captured"
            later: Move { roll: 2; roller: 1; before: [[1], [], [0, 2]]; after: [[], [], [0, 2, 1]] }
        }
        RulePage {
            title: "Team_Up_Broken"
            rule: "If_teammate_tries_to_break_the"
            outcome: "Blue_gets_Captured"
            later: Move { roll: 2; roller: 2; before: [[], [0, 2, 1]]; after: [[], [1], [], [2]]; captured: [0] }
        }
        RulePage {
            title: "Team_Up_to_Capture"
            rule: "A_Team_can_team_up_to_capture_"
            outcome: "Green_and_blue_gets_Captured"
            later: Move { roll: 2; roller: 3; before: [[3], [], [0, 2, 1]]; after: [[], [], [1, 3]]; captured: [2, 0] }
        }
        RulePage {
            title: "Roll_After_Win"
            rule: "If_one_teammate_s_all_4_tokens"
            outcome: "Teammate_moves"
            later: Move { roll: 3; before: [[2]]; after: [[], [], [], [2]] }
        }
    }
}
