// The Ludo match: the table, the buttons around it, and over them the screens of the match's states.
import QtQuick
import Kit

Layer {
    // Settings of the scene; see InGameController.h
    property bool enableTeleport: false
    property bool enableAI: false
    property bool enablePawnDebug: false

    focusLayer: Theme.screenLayer
    components: ["InGameResourceManager", "TurnHandler", "ResultHandler", "DoublingHandler", "InGameRecorder",
                 "InGameLoader", "InGameSocketWrapper", "IngameTvButtonHandler", "InGameController"]

    component HudButton: Button {
        active: false
        x: Theme.marginX + 124
        y: Theme.marginY + 16
        width: 216
        height: 72
        radius: height / 2
        size: Theme.textBody
        color: Theme.quiet
    }

    GamePlay { name: "GamePlay" }

    Layer {
        name: "BackButton"
        active: false

        BackButton { width: 72; color: Theme.quiet }
        Layer { name: "TopPanel"; active: false; source: "online/prizes/Panel2p" }
        Layer { name: "TopPanel4p"; active: false; source: "online/prizes/Panel4p" }
    }
    HudButton { name: "BtnRemovePlayers"; icon: "group"; term: "Match_Players" }
    HudButton { name: "BtnTUHelp"; icon: "help_outline"; term: "Match_Rules" }
    Layer { name: "PawnDebug"; source: "ludo/pawn/PawnDebug" }

    Layer {
        name: "InGameUIManager"
        components: ["InGameUIManager", "InGamePopupsManager"]

        Layer { name: "TutorialInGame"; source: "menus/tutorial/TutorialInGameController" }
        Layer { name: "InGameStart"; source: "ludo/popups/InGameStart" }
        Layer { name: "DisconnectPanel"; source: "ludo/match/DisconnectPanel" }
        Layer { name: "QuitGame"; source: "ludo/popups/QuitGame" }
        Layer { name: "SaveGame"; source: "offline/saves/SaveGameBV" }
        Layer { name: "RemovePlayers"; source: "offline/local/RemovePlayers" }
        Layer { name: "RemovePlayerConfirmPopup"; source: "offline/local/RemovePlayerConfirmPopup" }
        Layer { name: "LMPTeamUpRuleScreen"; source: "offline/local/LMPTeamUpRule" }
        Layer { name: "MultiplayerHelp"; source: "menus/help/MultiplayerHelp" }
        Layer { name: "DailyLimitPopup"; source: "ludo/popups/DailyLimitPopup" }

        Layer { name: "ChatScreen"; source: "social/chat/ChatScreen" }
        Layer { name: "GiftScreen"; source: "social/gifts/GiftScreen" }
        Layer { name: "UserProfileScreen"; source: "social/profile/UserProfileScreen" }
        Layer { name: "UndoMessageScreen"; source: "online/ludo/UndoMessageScreen" }
        Layer { name: "ReportPlayerScreen"; source: "social/report/ReportPlayerScreen" }
        Layer { name: "BuddyRequestPopUp"; source: "social/buddies/NewBuddyRequestManager" }
        Layer { name: "LeaveGameScreen"; source: "online/rooms/LeaveGameScreen" }
        Layer { name: "InGameStore"; source: "economy/store/InGameStore" }
        Layer { name: "InGameBuddiesStoreScreen"; source: "economy/store/IngameBuddiesStoreLudo" }
        Layer { name: "LastGameNoticePopup"; source: "online/results/LastGameNoticePopup" }
        Layer { name: "NotEnoughCoins"; active: false }
        Layer { name: "NotEnoughCoinsNotice"; source: "social/gifts/NotEnoughCoinsNotice" }

        Layer { name: "Waiting"; source: "ludo/popups/Waiting" }
        Layer { name: "Loading"; source: "ludo/popups/InGameLoading" }
        Layer { name: "DataConflict"; source: "ludo/popups/InGameDataConflict" }
        Layer { name: "NoInternet"; source: "ludo/popups/NoInternet" }
        Layer { name: "PrevGame"; source: "ludo/popups/PrevGame" }
    }
}
