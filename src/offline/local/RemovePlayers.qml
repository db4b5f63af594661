// See RemovePlayers.h.
import QtQuick
import Kit

Popup {
    components: ["RemovePlayers"]
}
