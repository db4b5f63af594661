// The seats of three players in LMPSingleGame, each with its own choice of colour, loaded into its node
// when first shown, as SeatGrid is.
import QtQuick
import Kit

Node {
    components: ["LMPColorSelectionThreeP"]
    width: parent.width
    height: parent.height

    Repeater {
        model: 3

        SeatRow {
            id: seat
            x: 90
            y: index * 166
            width: 1360

            ToggleGroup {
                name: "TglGroupPlayer"
                x: 160
                y: 26

                Repeater {
                    model: 4

                    Toggle {
                        id: choice
                        required property int index
                        name: "Toggle" + index
                        x: index * 142
                        width: 108
                        isOn: index === seat.index

                        Token { tokenColor: choice.index; x: 26; y: 5; width: 56 }
                    }
                }
            }
        }
    }
}
