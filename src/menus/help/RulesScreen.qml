// See RulesScreen.h. The player is blue (0).
import QtQuick
import Kit
import "../../offline/local"

Book {
    id: book
    title: "Ludo_Rules"
    components: ["RulesScreen"]

    component Move: MoveDiagram { anchors.centerIn: parent }
    component Rolls: Row { anchors.centerIn: parent; spacing: 20 }
    component Then: Icon { y: 44; size: 72; glyph: "arrow_forward"; color: Theme.gold }
    component Roll: DiceFace { width: 160 }

    Pager {
        name: "ScrollView"
        x: book.pageX
        y: book.pageY
        width: book.pageWidth
        height: book.pageHeight

        RulePage {
            title: "The_goal"
            rule: "Ludo_game_is_played_between_2_"
            outcome: "Blue_is_Winner"

            later: BoardSketch {
                Repeater {
                    model: 4
                    Token { x: -82 + 36 * index; y: index % 3 ? -26 : -36; z: -index * (index - 3); width: 56 }
                }
                Picture { x: -190; y: 88; width: 100; sprite: "common/crown" }
                Token { tokenColor: 1; x: -168; y: -190; width: 56 }
                Token { tokenColor: 2; x: 3; y: -170; width: 56 }
                Token { tokenColor: 3; x: 128; y: -24; width: 56 }
            }
        }
        RulePage {
            title: "Leaving_the_base"
            rule: "A_token_can_only_move_out_if_t"
            later: Move { roll: 6; specialAt: 0; special: "base"; before: [[0, 0]]; after: [[0], [0]] }
        }
        RulePage {
            title: "A_six_rolls_again"
            rule: "When_a_player_rolls_a_six_he_g"
            outcome: "Roll_again"

            later: Rolls {
                Roll { value: 6 }
                Then {}
                Token { width: 120 }
                Then {}
                Picture { width: 170; sprite: "common/die" }
            }
        }
        RulePage {
            title: "Never_three_sixes"
            rule: "If_a_player_gets_3_times_conti"

            later: Rolls {
                Roll { value: 6 }
                Then { size: 64 }
                Roll { value: 6 }
                Then { size: 64 }
                Roll { value: 6; Icon { anchors.centerIn: parent; size: 190; glyph: "block"; color: Theme.danger } }
                spacing: 14
            }
        }
        RulePage {
            title: "Reaching_home"
            rule: "If_token_crosses_the_finish_li"
            outcome: "Roll_again"
            later: Move { roll: 2; specialAt: 3; special: "home"; before: [[], [0]]; after: [[], [], [], [0]] }
        }
        RulePage {
            title: "Capturing"
            rule: "If_a_token_captures_another_to"
            outcome: "Roll_again"
            later: Move { roll: 3; before: [[0], [], [], [1]]; after: [[], [], [], [0]]; captured: [1] }
        }
        RulePage {
            title: "Safe_squares"
            rule: "These_are_safe_places_for_all_"

            later: BoardSketch {
                Repeater {
                    model: 8

                    Item {
                        rotation: 90 * Math.floor(index / 2)

                        Box { x: index % 2 ? -56 : -181; y: index % 2 ? 162 : 6; width: 50; height: 50; radius: 25; rim: Theme.ink; rimWidth: 6 }
                    }
                }
            }
        }
        RulePage {
            title: "The_way_round"
            rule: "The_token_s_must_move_out_and_"

            later: BoardSketch {
                Picture { anchors.centerIn: parent; width: 520; sprite: "help/route" }
                Token { x: -168; y: 100; width: 56 }
            }
        }
        RulePage {
            title: "Pairs"
            rule: "A_lone_token_cannot_capture_a_pair"
            outcome: "No_token_gets_captured"
            later: Move { roll: 2; before: [[0], [], [1, 1]]; after: [[], [], [1, 1, 0]] }
        }
        RulePage {
            title: "A_helpful_dice"
            rule: "Offline_the_dice_lends_a_hand"

            later: Rolls {
                Grid {
                    columns: 3
                    spacing: 14

                    Repeater {
                        model: [2, 4, 1, 3, 5, 2, 1, 4, 3]
                        DiceFace { value: modelData; width: 96 }
                    }
                }
                Then { y: 122 }
                Roll { y: 58; value: 6; width: 200 }
            }
        }
        RulePage {
            name: "TeamUp"
            title: "Team_Up"
            rule: "In_team_up_mode_make_a_team_of"

            Versus { anchors.centerIn: parent; width: 640 }
            Button { name: "BtnMoreDetails"; term: "More_Details"; interactable: false; x: 920; y: 420; width: 440 }
        }
    }
}
