// The Ludo scene: the match, and over it one panel for each UiScreenState.
import QtQuick
import Kit

Layer {
    name: "GameController"
    components: ["BV::GameController"]

    Node { name: "EventSystem"; components: ["EventSystemHandler"] }
    Layer { name: "InGame"; source: "ludo/match/InGame" }
    Layer {
        name: "CanvasResultScreens"

        Layer { name: "VsComLoseScreen"; source: "offline/results/VsComLoseScreen" }
        Layer { name: "ResultScreen"; source: "offline/results/ResultScreen" }
        Layer { name: "ResultScreenLMP"; source: "offline/local/ResultScreenLMP" }
        Layer { name: "ResultScreenTeamUp"; source: "offline/local/ResultScreenTeamUp" }
        Layer { name: "ResultScreenOnline"; source: "online/ludo/ResultScreenOnline" }
        Layer { name: "WatchNSpin"; source: "economy/spin/WatchAndSpin" }
    }
    Layer {
        name: "CanvasPopups"

        Layer { name: "NewChallengePopUp"; source: "social/challenges/NewChallengePopUp" }
    }

    Layer {
        name: "UiManager"
        components: ["UiManager", "CurrencyAnimation"]

        Layer { name: "DefaultState"; active: false }
        Layer {
            name: "GameState"
            active: false
            Layer { name: "SUP"; source: "offline/sevenup/SUPIngameManager" }
        }
        Layer { name: "MainMenu"; source: "menus/main/MainMenuScreen" }
        Layer { name: "DailyRewardPopup"; source: "economy/rewards/DailyRewardPopup" }
        Layer { name: "SelectLanguageScreen"; source: "menus/settings/SelectLanguageScreen" }
        Layer { name: "SelectLoginScreen"; source: "net/login/SelectLoginType" }
        Layer { name: "GuestLoginScreen"; source: "menus/profile/GuestLogin" }
        Layer { name: "EmailScreen"; source: "menus/support/EmailScreen" }
        Layer { name: "MoreGameScreen"; source: "menus/promo/MoreGamesScreen" }
        Layer { name: "SelectGameMode"; source: "menus/modes/SelectGameMode" }
        Layer { name: "GameModeHelp"; source: "menus/modes/GameModeHelp" }
        Layer { name: "PlayWithFriendsScreen"; source: "online/friends/PlayWithFriendsScreen" }
        Layer { name: "SettingsScreen"; source: "menus/settings/SettingsScreenScript" }
        Layer { name: "WaitingForPlayerScreen"; source: "online/rooms/WaitingForPlayerScreen" }
        Layer { name: "WaitingForPlayerScreenOMP2p"; source: "online/rooms/WaitingForPlayerScreenOMP2p" }
        Layer { name: "WaitingForPlayerScreenOMP4p"; source: "online/rooms/WaitingForPlayerScreenOMP4p" }
        Layer { name: "OnlineSelectionScreen"; source: "online/lobby/OnlineSelectionScreen" }
        Layer { name: "NotEnoughPopup"; source: "economy/popups/NotEnoughPopup" }
        Layer { name: "NotEnoughDiamondsPopup"; source: "economy/popups/NotEnoughDiamondsPopup" }
        Layer { name: "AddFriendAndBuddyScreen"; source: "online/friends/FbAndBuddySCreen" }
        Layer { name: "CompPlayerSelectionScreen"; source: "offline/computer/CompPlayerSelction" }
        Layer { name: "CompColorSelectionScreen"; source: "offline/computer/CompColorSelection" }
        Layer { name: "LMPHelpScreen"; source: "offline/local/LMPHelp" }
        Layer { name: "LMPModeSelectionScreen"; source: "offline/local/LMPModeSelection" }
        Layer { name: "LMPSingleGameScreen"; source: "offline/local/LMPSingleGame" }
        Layer { name: "LMPLoadSavedGameScreen"; source: "offline/saves/LMPLoadSavedGame" }
        Layer { name: "LMPTeamUpScreen"; source: "offline/local/LMPTeamUp" }
        Layer { name: "RemoveSaveGamePopup"; source: "offline/saves/RemoveSaveGameConfirmPopup" }
        Layer { name: "LeaderBoardState"; active: false }
        Layer { name: "LMPTeamUpRuleScreen"; source: "offline/local/LMPTeamUpRule" }
        Layer { name: "HowToPlayScreen"; source: "menus/help/HowToPlay" }
        Layer { name: "ExitScreen"; source: "shell/popups/ExitScreen" }
        Layer { name: "RulesScreen"; source: "menus/help/RulesScreen" }
        Layer { name: "SupportEmailScreen"; source: "menus/support/SupportEmailScreen" }
        Layer { name: "LBWinnerState"; active: false }
        Layer { name: "CongratulationPopup"; source: "economy/rewards/CongratulationPopup" }
        Layer { name: "OfferPopup"; source: "economy/offers/OfferPopup" }
        Layer { name: "BlockedPopup"; source: "menus/notices/BlockedPopup" }
        Layer { name: "NoTableFoundPopUp"; source: "menus/notices/NoTableFoundPopUp" }
        Layer { name: "ConnectionLostPopup"; source: "net/socket/ConnectionLostPopup" }
        Layer { name: "ForcedUpdatePopup"; source: "menus/notices/ForcedUpdatePopup" }
        Layer { name: "UpdateAvailablePopup"; source: "menus/notices/UpdateAvailablePopup" }
        Layer { name: "RateUsPopup"; source: "shell/popups/RateUsPopup" }
        Layer { name: "ResumingPopup"; source: "online/results/ResumingPopup" }
        Layer { name: "PlayerStatisticsPopup"; source: "menus/profile/PlayerStatistics" }
        Layer { name: "MerchandisePopup"; source: "economy/offers/MerchandisePopup" }
        Layer { name: "ReportPlayer"; active: false }
        Layer { name: "BuddiesMenuScreen"; source: "social/buddies/BuddiesMenu" }
        Layer { name: "LevelUpPopUp"; source: "economy/rewards/LevelUpPopUp" }
        Layer { name: "BuddyRequestPopUp"; source: "social/buddies/NewBuddyRequestManager" }
        Layer { name: "SpinWheelUIScreen"; source: "economy/spin/SpinWheelUIScreen" }
        Layer { name: "BuddiesStoreScreen"; source: "economy/store/BuddiesStoreScreen" }
        Layer { name: "NewChallengePopUp"; source: "social/challenges/NewChallengePopUp" }
        Layer { name: "PurchaseAdsPopup"; source: "economy/offers/PurchaseAdsPopup" }
        Layer { name: "ShowDynamicMessage"; source: "menus/notices/ShowDynamicMessages" }
        Layer { name: "Store"; source: "economy/store/Store" }
        Layer { name: "CustomPromoPopup"; source: "economy/promo/CustomPromoPopup" }
        Layer { name: "WatchedCoinsVideoPopup"; source: "economy/videos/WatchedCoinsVideo" }
        Layer { name: "WatchedGemVideoPopup"; source: "economy/videos/WatchedGemsVideo" }
        Layer { name: "TutorialMainMenu"; source: "menus/tutorial/TutorialMainMenuController" }
        Layer { name: "GeneralNotificationPopup"; source: "menus/notices/GeneralNotificationPopup" }
        Layer { name: "GetRewardAfterGameInstallPopup"; source: "economy/promo/GetRewardAfterGameInstallPopup" }
        Layer { name: "QuitRoomPopup"; source: "online/rooms/QuitRoomPopup" }
        Layer { name: "PrivacyAndTerms"; source: "menus/support/PrivacyAndTermsScreen" }

        Layer { name: "BrimvaleLogo"; source: "shell/root/Logo" }
        Layer { name: "FooterContent"; source: "shell/root/Footer"; z: 1 }
    }
}
