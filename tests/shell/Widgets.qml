// One of each small component, for WidgetsTest.cpp.
import QtQuick
import Kit

Popup {
    List {
        name: "Grid"
        components: ["ScrollSelectionHandler"]
        width: 800
        height: 260
        columns: 2

        Repeater {
            model: 5
            Button { name: index; components: ["ScrollButtonHandler"] }
        }
    }
    List {
        name: "Slides"
        components: ["SlideShow"]
        width: 200
        height: 200

        Item { width: 100; height: 1000 }
    }
    Node { name: "Burst"; components: ["BurstParticleHandler"]; Sparks {} }
    Node { name: "SleepingBurst"; active: false; components: ["BurstParticleHandler"]; Sparks {} }
    Layer {
        name: "Form"
        components: ["KeyboardParent"]

        Field { name: "High"; x: 1000; y: 100; components: ["KeyBoardScript"] }
        Field { name: "Low"; x: 1000; y: 598; components: ["KeyBoardScript"] }
    }
}
