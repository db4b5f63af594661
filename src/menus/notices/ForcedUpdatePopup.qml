// See UpdatePopups.h.
import QtQuick
import Kit

Popup {
    components: ["ForcedUpdatePopup"]

    UpdateFrame {
        heading.term: "Update_Required"
        message.term: "Update_for_online_play"
    }
}
