// See BuddiesStoreScreen.h.
import QtQuick
import Kit

Screen {
    // The room of the game, over a match, which would otherwise show through.
    property string room: ""

    components: ["BuddiesStoreScreen"]

    Backdrop { active: room !== ""; sprite: room !== "" ? room : "backdrops/ludo" }

    BackButton { name: "BtnBack" }
    Label { name: "Txtheading"; anchors.horizontalCenter: parent.horizontalCenter; y: Theme.marginY + 8; width: 1300; size: Theme.textTitle; header: true; raised: true; color: Theme.gold; property bool headline: true }
    List {
        name: "BuddiesStoreParent"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 200
        width: 1300
        height: 800
        spacing: 24
    }
    Label { name: "NoIAPText"; active: false; term: "No_offers_available"; y: 520; width: parent.width; size: Theme.textLarge; header: true }
}
