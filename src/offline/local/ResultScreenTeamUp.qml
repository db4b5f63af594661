// See LocalResultScreens.h.
import QtQuick
import Kit

Popup {
    components: ["ResultScreenTeamUp"]
}
