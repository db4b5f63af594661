// See DailyLimitPopup.h.
import QtQuick
import Kit

Popup {
    components: ["DailyLimitPopup"]

    MatchNotice {
        name: "ImgBg"
        title: "Daily_Coin_Limit"
        sprite: "common/coin"
        message: "Daily_Coin_Limit_Explained"
        buttonName: "BtnOk"
    }
}
