// See Store.h.
import QtQuick
import Kit

Screen {
    title: "Store"
    components: ["Store"]

    // The packs of a tab and, after them, its free tile in one row; as wide as what it shows, so that the
    // row stays centred while the free tile is hidden.
    component Tiles: List {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 300
        width: Math.min(1700, contentWidth)
        height: 560
        columns: 5
        spacing: 30
    }

    BackButton { name: "BtnBack" }
    Node { name: "OfferTimer"; components: ["DeviceTimer"] }
    ToggleGroup {
        name: "TglGroup"
        container: tabs
        anchors.horizontalCenter: parent.horizontalCenter
        y: 180

        Row {
            id: tabs
            spacing: 30
            // On from the start, so that the first opening on another tab hides the coins
            Tab { name: "TglCoins"; term: "Coins"; width: 300; isOn: true }
            Tab { name: "TglDiamonds"; term: "Diamonds"; width: 300 }
            Tab { name: "TglOffers"; term: "Offers"; width: 300 }
        }
    }
    Node {
        name: "ScrollView"
        anchors.fill: parent

        Tiles { name: "CoinsContent" }
        Tiles { name: "DiamondsContent"; active: false }
        Tiles { name: "OffersContent"; active: false; width: 1660; columns: 3; spacing: 40 }
        Label { name: "TxtNoOffer"; active: false; term: "No_offers_available"; y: 520; width: parent.width; size: Theme.textLarge; header: true }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 900
        spacing: 40
        Button { name: "BtnAdsFree"; term: "Ad_Free"; width: 380 }
        Button { name: "BtnInstallApps"; term: "Install_and_Earn"; width: 380 }
    }
}
