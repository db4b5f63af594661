// The root of a popup: it keeps the focus to itself and dims the rest. Put a PopupFrame into it.
import QtQuick
import Kit

Layer {
    focusLayer: Theme.screenLayer

    Shade {}
}
