// The sectors of a drawn wheel, as many as a wheel may have, each a slice of the disc with its reward.
// FillSectors shows those that the wheel's data gives, in its colours.
import QtQuick
import Kit

Node {
    anchors.fill: parent

    Repeater {
        model: 16

        Picture {
            name: String(index)
            components: ["PieSec"]
            anchors.fill: parent
            sprite: "common/disc"
            radial: true
            fillAmount: 1 / 16

            Node {
                id: box
                // Set by PieSec: the coin then lies at the right end, which is the rim's
                property bool turned: false

                name: "RewardBox"
                anchors.centerIn: parent
                width: 170
                height: 56

                Picture { name: "Icon"; x: box.turned ? box.width - width : 0; y: 4; width: 48; sprite: "common/coin" }
                Label { name: "Text"; x: box.turned ? 0 : 52; width: 118; height: 56; size: 34; header: true; raised: true }
            }
        }
    }
}
