import QtQuick
import Kit

Layer {
    Screen {
        name: "Screen"

        // What lies beneath: plain, so that the two buttons stand on alike ground
        Box { width: 1920; height: 1080; color: Theme.night }
        Button { name: "Pulsing"; x: 200; y: 300; width: 480; text: "Play"; icon: "star"; firstFocus: true
            Box { x: 24; y: 24; width: 30; height: 30; color: "#336699" }
        }
        // Drawn part by part, as code scales it alike
        Button { name: "Twin"; x: 1000; y: 300; width: 480; text: "Play"; icon: "star"; navigable: false
            Box { x: 24; y: 24; width: 30; height: 30; color: "#336699" }
        }
        Button { name: "Other"; x: 1000; y: 700 }
    }
}
