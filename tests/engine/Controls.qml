import QtQuick
import Kit

Layer {
    Screen {
        name: "Screen"

        Button { name: "A"; x: 100; y: 100; firstFocus: true }
        Button { name: "B"; x: 500; y: 100; linkUp: "../Field" }
        Button { name: "C"; x: 900; y: 100 }
        ToggleGroup {
            name: "Group"
            x: 100; y: 300
            Toggle { name: "One"; isOn: true }
            Toggle { name: "Two"; x: 400 }
        }
        Field { name: "Field"; x: 100; y: 500; characterLimit: 4; placeholder: "" }
        List {
            name: "List"
            x: 1300; y: 100; width: 400; height: 400
            Repeater { model: 12; Button { name: index } }
        }
        Button { name: "UnderList"; x: 1336; y: 560 }
    }
    Popup {
        name: "Popup"
        active: false
        Button { name: "Near"; x: 100; y: 700 }
        Button { name: "Far"; x: 1500; y: 900 }
    }
    Popup {
        name: "Sheet"
        active: false
        components: ["Modal"]
        Button { name: "Ok"; x: 900; y: 700 }
    }
}
