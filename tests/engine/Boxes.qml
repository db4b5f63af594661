import QtQuick
import Kit

Layer {
    Box { x: 100; y: 100; width: 901; height: 499; radius: 40; color: "#80c05030"; rim: "#ffe0c040"; rimWidth: 3 }
    Box { x: 1100; y: 100; width: 600; height: 300; radius: 30; color: "#ff4040a0"; topColor: "#ff80a0ff" }
    Box { x: 100; y: 700; width: 1700; height: 300; radius: 150; color: "#ff208040" }
}
