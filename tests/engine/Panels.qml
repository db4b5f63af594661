import QtQuick
import Kit

Layer {
    Layer { name: "S0"; source: "tests/engine/Shut" }
    Layer { name: "S1"; source: "tests/engine/Shut" }
    Layer { name: "S2"; source: "tests/engine/Shut" }
    Layer { name: "S3"; source: "tests/engine/Shut" }
}
