// See RateUsPopup.h.
import QtQuick
import Kit

Popup {
    components: ["RateUsPopup"]

    PopupFrame {
        name: "Parent"
        title: "Rate_Us"
        width: 1040
        height: 620

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 104
            spacing: 16

            Repeater {
                model: 5

                Motion {
                    y: (170 - height) / 2
                    width: 170 - 24 * Math.abs(index - 2)
                    height: width
                    period: 2
                    amount: 8
                    phase: 1 - index / 8

                    Picture { anchors.fill: parent; sprite: "common/star" }
                }
            }
        }
        Label {
            term: "It_will_really_make_us_happy_i"
            x: 90
            y: 300
            width: 860
            height: 140
            size: Theme.textLarge
            wrap: true
        }
        Button { name: "BtnLater"; x: 112; y: 472; width: 380; term: "Later" }
        Button { name: "BtnRateUs"; x: 548; y: 472; width: 380; term: "Rate_Now"; icon: "star"; primary: true; firstFocus: true }
    }
}
