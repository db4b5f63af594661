// The list of countries, with letters that jump into it; see ShowCountry.h.
import QtQuick
import Kit

Popup {
    PopupFrame {
        title: "Select_Country"
        anchors.verticalCenterOffset: 6
        width: 1720
        height: 880

        Layer {
            name: "Letters"

            Grid {
                x: 44
                y: 96
                columns: 3
                spacing: 14

                Repeater {
                    model: "ABCDEFGHIJKLMNOPQRSTUVWYZ".split("")
                    Button { name: modelData; text: modelData; width: 66; height: 66; radius: 18; size: Theme.textBody; color: selected ? Theme.plain : Theme.quiet }
                }
            }
        }
        Well { anchors.fill: countries; anchors.margins: -8 }
        List {
            id: countries
            name: "ScrollCountryList"
            components: ["ToggleGroup"]
            x: 310
            y: 84
            width: 1372
            height: 726
            columns: 4
            spacing: 20
            padding: 30
        }
        Label {
            term: "Your_country_name_Flag_will_b"
            x: countries.x
            y: 830
            width: countries.width
            size: Theme.textSmall
            color: Theme.textSoft
        }
    }
}
