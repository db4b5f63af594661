// A seat of LMPSeatRows: its pawn, name and bot toggle, and room for more on the left of the name.
import QtQuick
import Kit

Node {
    id: row
    required property int index
    // Set by the component
    property int tokenColor: 0

    name: "Group" + index
    width: 750
    height: 144

    Well { anchors.fill: parent; rim: Theme.seats[row.tokenColor]; rimWidth: 3 }
    Token { tokenColor: row.tokenColor; x: 22; y: 16; width: 84 }
    Field {
        name: "InputFieldPlayer"
        x: row.width - 604
        y: 30
        width: 430
        text: "Player " + (row.index + 1)
        placeholder: "Player_Name"
        characterLimit: 12
    }
    Toggle {
        id: bot
        name: "TglBot"
        x: row.width - 138
        y: 26
        width: 108

        Picture { x: 16; y: 4; width: 76; sprite: "menu/robot"; opacity: bot.isOn ? 1 : 0.7 }
    }
}
