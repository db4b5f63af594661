// See NoTableFoundPopUp.h.
import QtQuick
import Kit

Popup {
    components: ["NoTableFoundPopUp"]

    NoticeFrame {
        id: frame
        sprite: "notices/search"
        heading.name: "TxtHead"
        heading.term: "No_Table_Found"
        message.name: "TxtNoConnection"
        message.term: "No_free_table"
        extra: 50

        component Advice: Label { x: 70; y: 280; width: 960; color: Theme.textSoft }

        Advice { name: "TxtOr"; term: "Try_again_shortly" }

        Label { name: "TxtHeadLogin"; term: "Store_Unavailable"; anchors.fill: frame.heading; size: Theme.textTitle; header: true; color: Theme.gold }
        Label { name: "TxtNoConnectionGpg"; term: "Store_not_reached"; anchors.fill: frame.message; size: frame.message.size }
        Advice { name: "TxtOrGpg"; term: "Please_check_your_internet_con" }

        CloseButton {}
        ButtonRow {
            Button { name: "BtnOk"; term: "OK"; primary: true; firstFocus: true }
        }
    }
}
