// See LastGameNoticePopup.h.
import QtQuick
import Kit
import "../../menus/notices"

Popup {
    components: ["LastGameNoticePopup"]

    NoticeFrame {
        sprite: "common/trophy"
        heading.term: "Notice_"
        message.term: "You_lost_the_previous_game_"

        ButtonRow {
            Button { name: "BtnOk"; term: "OK"; primary: true; firstFocus: true }
        }
    }
}
