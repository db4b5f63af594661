// The Snakes and Ladders scene: one panel for each UIState.
import QtQuick
import Kit

Layer {
    name: "GameControllerSNL"
    components: ["GameControllerSNL"]

    Layer {
        name: "UiManager"
        components: ["UiManagerSNL", "CurrencyAnimation"]

        Layer { name: "DefaultScreen"; active: false }
        Layer { name: "MainMenu"; source: "snl/menu/MainMenuSNL" }
        Layer { name: "PlayerStatisticsPopup"; source: "menus/profile/PlayerStatisticsSNL" }
        Layer { name: "SettingsScreen"; source: "menus/settings/SettingsScreenScript" }
        Layer { name: "SpinWheelUIScreen"; source: "economy/spin/SpinWheelUIScreen" }
        Layer { name: "LMPPlayerSelection"; source: "snl/menu/LMPPlayerSelectionSNL" }
        Layer { name: "InGameUi"; source: "snl/match/InGameUi" }
        Layer { name: "MoreGameScreen"; source: "menus/promo/MoreGamesScreen" }
        Layer { name: "OMPLobbySelection"; source: "online/snl/OMPLobbySelection" }
        Layer { name: "PMPLobbySelection"; source: "online/snl/PMPLobbySelection" }
        Layer { name: "WaitingForPlayerScreen"; source: "online/rooms/WaitingForPlayerScreenSNL" }
        Layer { name: "WaitingForPlayerScreenOMP2p"; source: "online/rooms/WaitingForPlayerScreenOMP2p" }
        Layer { name: "AddFriendAndBuddyScreen"; source: "online/friends/FbAndBuddySCreen" }
        Layer { name: "ResumingPopup"; source: "online/results/ResumeScreenSNL" }
        Layer { name: "NotEnoughPopup"; source: "economy/popups/NotEnoughPopup" }
        Layer { name: "BuddiesMenuScreen"; source: "social/buddies/BuddiesMenu" }
        Layer { name: "BuddiesStoreScreen"; source: "economy/store/BuddiesStoreScreen" }
        Layer { name: "BuddyRequestPopUpSNL"; source: "social/buddies/NewBuddyRequestManager" }
        Layer { name: "StoreSNL"; source: "economy/store/StoreSNL" }
        Layer { name: "SNLWatchedCoinsVideoPopup"; source: "economy/videos/WatchedCoinsVideo" }
        Layer { name: "NewChallengePopUpSNL"; source: "social/challenges/NewChallengePopUp" }
        Layer { name: "LevelUpPopUp"; source: "economy/rewards/LevelUpPopUp" }
        Layer { name: "GeneralNotificationPopup"; source: "menus/notices/GeneralNotificationPopup" }
        Layer { name: "ForcedUpdatePopup"; source: "menus/notices/ForcedUpdatePopup" }
        Layer { name: "CongratulationPopup"; source: "economy/rewards/CongratulationPopup" }
        Layer { name: "RateUsPopup"; source: "shell/popups/RateUsPopup" }
        Layer { name: "BlockedPopup"; source: "menus/notices/BlockedPopup" }
        Layer { name: "ReportPlayer"; active: false }
        Layer { name: "CustomPromoPopup"; source: "economy/promo/CustomPromoPopup" }
        Layer { name: "ConnectionLostPopup"; source: "net/socket/ConnectionLostPopup" }
        Layer { name: "Toast"; active: false }
        Layer { name: "PurchaseAdsPopup"; source: "economy/offers/PurchaseAdsPopup" }
        Layer { name: "GetRewardAfterGameInstallPopup"; source: "economy/promo/GetRewardAfterGameInstallPopup" }
        Layer { name: "NoTableFoundPopUp"; source: "menus/notices/NoTableFoundPopUp" }
        Layer { name: "LeaderBoardState"; active: false }
        Layer { name: "CurrencyAnimStartPos"; active: false }
        Layer { name: "Leaderboard"; active: false }
        Layer { name: "SupportEmailScreen"; source: "menus/support/SupportEmailScreen" }
        Layer { name: "PrivacyAndTerms"; source: "menus/support/PrivacyAndTermsScreen" }

        Layer { name: "FooterContent"; source: "shell/root/Footer"; z: 1 }
    }
}
