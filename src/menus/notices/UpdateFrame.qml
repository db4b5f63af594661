// What the two update popups share; see UpdatePopups.h.
import QtQuick
import Kit

NoticeFrame {
    sprite: "notices/rocket"

    ButtonRow {
        Button { name: "BtnUpdateLater"; width: 420; term: "Update_Later" }
        Button { name: "BtnUpdateNow"; width: 420; term: "Update_Now"; primary: true; firstFocus: true }
    }
}
