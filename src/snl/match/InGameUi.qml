// See InGameUi.h.
import QtQuick
import Kit

Screen {
    components: ["InGameUi"]

    // The board's own space: ten boxes of 105 each way and the frame, as high as the margins allow
    component BoardSpace: Node {
        anchors.centerIn: parent
        width: 1090
        height: 1090
        scale: (1080 - 2 * Theme.marginY) / height
    }
    component Banner: Panel {
        active: false
        anchors.horizontalCenter: parent.horizontalCenter
        width: 760
        height: 170
        rim: Theme.gold
    }

    Layer { name: "None"; active: false }
    Layer {
        name: "Game"
        active: false
        components: ["SNL::InGameController", "SNLSocketWrapper"]

        Node { name: "BoardPosLocal"; anchors.centerIn: parent }
        Node { name: "BoardPosMP"; anchors.centerIn: parent }
        BoardSpace {
            name: "imgBoardBg"
            // Online the players' cards stand where the waiting tokens would, and show the tokens themselves
            property bool showsHome: true

            Box { y: 16; width: parent.width; height: parent.height; radius: 34; color: Theme.shadow }
            // One picture of the three layers, the map's in the middle
            Picture { name: "Map"; anchors.fill: parent; beneath: ["SNL/Board"]; above: ["SNL/Numbers"] }
            Panel {
                visible: parent.showsHome
                opacity: home.children.length > 0 ? 1 : 0
                x: -398
                y: 966
                width: 364
                height: 110
                radius: Theme.radius
                color: Theme.well

                Icon { x: 316; anchors.verticalCenter: parent.verticalCenter; glyph: "chevron_right"; color: Theme.gold }
                // Magnified, because waiting tokens have three tenths of their size
                Node { id: home; name: "Home"; x: 100; y: 77; width: 110; scale: 2.8 }
            }
        }
        BoardSpace { name: "Board"; active: false; components: ["BoardController", "DiceController"] }

        Layer {
            name: "DevMode"
            property bool isCheatOn: false
            components: ["DevMode"]

            Field { name: "customRoll"; active: false; x: 1600; y: 70; width: 200; digitsOnly: true; characterLimit: 2 }
        }
        Banner {
            name: "DisconnectPanel"
            y: 400
            height: 280

            Icon { name: "ImgWifi"; x: 60; y: 40; size: 110; glyph: "wifi_off"; color: Theme.danger }
            Label { term: "Reconnecting_"; x: 190; y: 68; width: 520; size: Theme.textLarge; header: true }
            Spinner { name: "ImgLoading"; x: 395; y: 140; width: 110 }
            Label { name: "TxtDcTimer"; x: 395; y: 170; width: 110; size: Theme.textLarge; header: true }
        }
    }

    Layer { name: "Ui4p"; source: "snl/match/Ui4p" }
    Layer {
        name: "BackButton"
        active: false

        BackButton {}
        Layer { name: "TopPanel"; active: false; source: "online/prizes/Panel2p" }
    }
    Banner {
        name: "InGameStart"
        y: 250

        Label { term: "GAME_START"; anchors.fill: parent; anchors.margins: 24; size: Theme.textHero; header: true; color: Theme.gold }
    }
    Banner {
        name: "GameHelp"
        y: 455

        Node {
            name: "Line"
            anchors.fill: parent

            Row {
                anchors.centerIn: parent
                spacing: 24

                Label { term: "Game_starts_with"; anchors.verticalCenter: parent.verticalCenter; size: 46; header: true }
                Picture {
                    name: "ImgDice"
                    width: 120
                    sprite: "Dice/dicevalueAnim/8"

                    Picture { anchors.fill: parent; sprite: "Dice/dicevalueAnimWhiteDots/8"; color: Theme.ink }
                }
            }
        }
    }

    Layer { name: "ResultScreen"; source: "snl/results/ResultVsComp" }
    Layer { name: "ResultScreenLMP"; source: "snl/results/LMPResultScreenSNL" }
    Layer { name: "QuitGame"; source: "snl/match/QuitGameSNL" }
    Layer { name: "MultiplayerHelp"; source: "menus/help/MultiplayerHelpSNL" }

    Layer { name: "Ui2pMP"; source: "online/snl/Ui2pMP" }
    Layer { name: "ResultScreenOnline"; source: "online/snl/MPResultScreenSNL" }

    // Over the online result, which keeps the match's own controls out of the focus meanwhile.
    Layer { name: "WatchNSpin"; source: "economy/spin/WatchAndSpin" }
    Layer { name: "UserProfileScreenSNL"; source: "social/profile/UserProfileScreenSNL" }
    Layer { name: "ChatScreenSNL"; source: "social/chat/ChatScreenSNL" }
    Layer { name: "GiftScreenSNL"; source: "social/gifts/GiftScreenSNL" }
    Layer { name: "LastGameNoticePopup"; source: "online/results/LastGameNoticePopup" }
    Layer { name: "ReportPlayerScreenSNL"; source: "social/report/ReportPlayerScreenSNL" }
    Layer { name: "LeaveGameScreenSNL"; source: "online/rooms/LeaveGameScreenSNL" }
    Layer { name: "NewChallengePopUpSNL"; source: "social/challenges/NewChallengePopUpSNL" }
    Layer { name: "NotEnoughCoins"; active: false }
    Layer { name: "NotEnoughCoinsNotice"; source: "social/gifts/NotEnoughCoinsNotice" }
    Layer { name: "IngameBuddiesStore"; source: "economy/store/IngameBuddiesStoreSnl" }
}
