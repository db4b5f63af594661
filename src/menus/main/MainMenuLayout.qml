// The main menu of either game; put the game's components on it. Snakes and Ladders sets `isLudo: false`,
// and then has no gems, exit or seven-up, and the names that its code looks for.
import QtQuick
import Kit
import "../promo"
import "../../economy/videos"

Screen {
    id: menu
    property bool isLudo: true
    readonly property string art: isLudo ? "menu/ludo-" : "menu/snakes-"
    readonly property int edge: Theme.marginX + 24
    readonly property int pitch: 433
    readonly property int tileWidth: isLudo ? 382 : 526

    widgets: ["ReturningFocus"]

    component Tile: Control {
        id: tile
        property alias term: label.term
        property alias sprite: badge.sprite
        readonly property real scaleDivider: 24
        y: 724
        height: 128

        Slab { color: Theme.plain }
        Picture { id: badge; x: 18; y: 8; width: 104 }
        Label { id: label; name: "Text"; x: 132; y: 10; width: tile.width - 148; height: 100; wrap: true; header: true }
    }
    component Purse: Control {
        id: purse
        property alias sprite: amount.sprite
        property alias labelName: amount.labelName
        readonly property real scaleDivider: 20
        y: 100
        height: 68
        radius: height / 2

        Amount { id: amount; anchors.fill: parent }
    }
    component Shortcut: IconButton {
        property int place
        x: 922 + 160 * (place - 3.5)
        y: 886
        width: 76
        color: Theme.quiet
    }

    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: Theme.marginY; width: 380; height: 178; sprite: "brand/logo" }

    Layer {
        name: menu.isLudo ? "ObjectOnTop" : "ObjectsOnTop"

        ProfileStrip { x: menu.edge; y: 72 }
        Amount { name: "ImgCoin"; active: !menu.isLudo; labelName: "TxtCoinValue"; x: 1500; y: 100; width: 300; height: 68 }
        Purse { name: "BtnCoinStore"; active: menu.isLudo; labelName: "TxtCoinValue"; x: 1190; width: 270 }
        Purse { name: "BtnDiamondStore"; active: menu.isLudo; labelName: "Text"; sprite: "common/gem"; x: 1486; width: 200 }
        IconButton { name: "BtnExit"; active: menu.isLudo; icon: "power_settings_new"; x: 1722; y: 94; width: 80; color: Theme.danger }

        Shortcut { name: "BtnStore"; place: 1; icon: "shopping_cart"; caption: "Store" }
        Shortcut { name: "BtnBuddy"; place: 2; icon: "people"; caption: "Buddies" }
        Shortcut { name: "BtnRemoveAds"; place: 6; icon: "block"; caption: "No_Ads" }
    }
    Layer {
        name: "ObjectsOnMiddle"

        component Mode: ModeCard {
            property int place
            y: 244
            color: Theme.modes[place]
        }

        Mode { name: "ComputerMode"; place: 0; x: menu.edge; term: "COMPUTER"; sprite: menu.art + "computer" }
        Mode {
            name: menu.isLudo ? "LocalMultipplayerMode" : "LocalMultiplayerMode"
            place: 1
            x: menu.edge + menu.pitch
            term: "LOCAL_MULTIPLAYER"
            sprite: menu.art + "local"
        }
        Mode { name: "OnlineMode"; place: 2; x: menu.edge + 2 * menu.pitch; term: "ONLINE_MULTIPLAYER"; sprite: "menu/online" }
        Mode { name: "PlayewithfriendMode"; place: 3; x: menu.edge + 3 * menu.pitch; term: "PLAY_WITH_FRIENDS"; sprite: "menu/friends" }

        Tile {
            name: menu.isLudo ? "BtnSnl" : "BtnBv"
            x: menu.edge
            width: menu.tileWidth
            term: menu.isLudo ? "Snakes_Ladders" : "Switch_To_Ludo"
            sprite: menu.isLudo ? "menu/snakes" : "menu/ludo"
        }
        Tile { name: "BtnSevenUp"; active: menu.isLudo; x: menu.edge + menu.pitch; width: menu.tileWidth; term: "Seven_Up"; sprite: "menu/sevenup" }
        Tile {
            id: leaderboard
            name: "BtnLeaderBoard"
            x: menu.width - menu.edge - width + 1
            width: menu.tileWidth
            term: "Leaderboard"
            sprite: "common/trophy"

            Node {
                name: "ImgNotification"
                active: false
                z: 2
                x: leaderboard.width - 40
                y: -16

                Box {
                    width: 56
                    height: 56
                    radius: 28
                    color: Theme.danger
                    rim: Theme.text
                    rimWidth: 4

                    Icon { anchors.centerIn: parent; size: 32; glyph: "card_giftcard" }
                }
            }
        }

        Shortcut { name: "BtnSetting"; place: 0; icon: "settings"; caption: "Settings" }
        Shortcut { name: "BtnFb"; place: 3; icon: "thumb_up"; caption: "Like" }
        Shortcut { name: "BtnShare"; place: 4; icon: "share"; caption: "Share" }
        Shortcut { name: "BtnRate"; place: 5; icon: "star"; caption: "Rate" }
        // A little apart from the row: its line under it is the longest, and can hold a countdown.
        WatchCoinVideoButton { name: "WatchCoinVideoButton"; x: 922 + 160 * 3.5 + 40; y: 886; width: 76 }
    }
    Layer {
        name: "ObjectsOnFooter"

        Control {
            name: "SpinWheel"
            components: ["SpinWheelModule"]
            x: leaderboard.x - width - 51
            y: 724
            width: menu.tileWidth
            height: 128

            Slab { color: Theme.plain }
            Node {
                name: "Parent"
                anchors.fill: parent
                Motion { name: "Wheel"; motion: "sway"; amount: 12; x: 18; y: 8; width: 104; height: 104; Picture { width: 104; sprite: "menu/wheel" } }
            }
            Node {
                name: "ParentAlpha"
                active: false
                anchors.fill: parent
                opacity: 0.5
                Picture { x: 18; y: 8; width: 104; sprite: "menu/wheel" }
            }
            Label { term: "Free_Coins"; x: 132; y: 6; width: parent.width - 148; height: 60; header: true }
            Node {
                name: "BgTimmer"
                x: 132
                y: 66
                width: parent.width - 148
                height: 52
                Label { name: "TxtTimmer"; anchors.fill: parent; size: Theme.textBody; color: Theme.gold }
                Label { name: "TxtLoading"; term: "Loading_video_"; active: false; anchors.fill: parent; size: Theme.textBody }
            }
        }
        YoutubePromo { x: menu.edge; y: 872 }
        Control {
            name: "Branding"
            components: ["ShowBranding"]
            x: menu.width - menu.edge - width
            y: 880
            width: 104
            height: 104

            Picture { name: "Img"; anchors.fill: parent }
        }
    }
}
