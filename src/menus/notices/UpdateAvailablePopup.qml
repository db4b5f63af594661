// See UpdatePopups.h.
import QtQuick
import Kit

Popup {
    components: ["UpdateAvailablePopup"]

    UpdateFrame {
        heading.term: "Update_Available_"
    }
}
