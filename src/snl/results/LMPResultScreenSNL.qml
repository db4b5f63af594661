// See ResultScreensSNL.h.
import QtQuick
import Kit
import "../../offline/results"

Popup {
    components: ["IngameTVScreensSNL", "LMPResultScreenSNL"]

    ResultFrame {
        id: frame
        hasReplay: false

        Podium { x: 40; y: frame.contentTop + 14 }
        Column {
            x: 560
            y: (frame.contentTop + frame.contentBottom - height) / 2
            spacing: 18

            Repeater {
                model: 4

                Well {
                    readonly property bool isWinner: index === 0

                    name: "Player" + (index + 1)
                    width: 640
                    height: isWinner ? 132 : 96
                    rim: isWinner ? Theme.gold : Theme.quiet
                    rimWidth: 3

                    Token { name: "ImgToken"; x: 60 - width / 2; y: 10; width: (parent.height - 20) * 0.75 }
                    Label {
                        name: "TxtPlayer"
                        x: 124
                        width: 320
                        height: parent.height
                        align: Text.AlignLeft
                        size: parent.isWinner ? 46 : 34
                        header: true
                    }
                    Label {
                        name: "TxtResult"
                        active: parent.isWinner
                        term: "Winner"
                        x: 450
                        width: 166
                        height: parent.height
                        align: Text.AlignRight
                        size: 34
                        header: true
                        color: Theme.gold
                    }
                }
            }
        }
    }
}
