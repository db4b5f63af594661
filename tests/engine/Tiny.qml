// A popup as the display sees one.
import QtQuick
import Kit

Layer {
    focusLayer: 1

    Node { name: "Inside"; width: 10; height: 10 }
}
