// See SaveGameBV.h.
import QtQuick
import Kit

Popup {
    components: ["SaveGameBV"]
}
