// A place of the prize information: its title and up to three winners' lines, filled by code.
import QtQuick
import Kit

Node {
    property int places: 1

    width: 380
    height: 280

    Well { anchors.fill: parent }
    Label { name: "TxtTitle"; x: 20; y: 16; width: parent.width - 40; height: 56; size: Theme.textLarge; header: true; color: Theme.gold }
    Repeater {
        model: ["FirstWinner", "SecondWinner", "ThirdWinner"].slice(0, places)

        Node {
            name: modelData
            x: 20
            y: 84 + 62 * index

            Label { name: "TxtAmount"; width: 340; height: 56; wrap: true }
        }
    }
}
