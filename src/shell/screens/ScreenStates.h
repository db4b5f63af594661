// The screens of the two game scenes. A state is the index of its name, and the name is that of its
// panel under the scene's "UiManager".
#pragma once

#include <array>
#include <string_view>

namespace Tarvelo {

// Ludo. State 61 has neither name nor panel.
struct UiScreenState {
    // The values index UIPanels, screens and screenAnims of the root as well as the names, so one
    // inserted in the middle shifts those after it. They are plain ints: the compiler does not
    // stop a state of the other game, where MainMenu is 1 and not 2.
    enum : int {
        DefaultState,
        GameState,
        MainMenu,
        DailyRewardPopup,
        SelectLanguageScreen,
        SelectLoginScreen,
        GuestLoginScreen,
        EmailScreen,
        MoreGameScreen,
        SelectGameMode,
        GameModeHelp,
        PlayWithFriendsScreen,
        SettingsScreen,
        // May open during a running transition, as LBWinnerState and ResumingPopup may; the two
        // OMP variants below are refused then.
        WaitingForPlayerScreen,
        WaitingForPlayerScreenOMP2p,
        WaitingForPlayerScreenOMP4p,
        OnlineSelectionScreen,
        NotEnoughPopup,
        NotEnoughDiamondsPopup,
        AddFriendAndBuddyScreen,
        CompPlayerSelectionScreen,
        CompColorSelectionScreen,
        LMPHelpScreen,
        LMPModeSelectionScreen,
        LMPSingleGameScreen,
        LMPLoadSavedGameScreen,
        LMPTeamUpScreen,
        RemoveSaveGamePopup,
        LeaderBoardState,
        LMPTeamUpRuleScreen,
        HowToPlayScreen,
        ExitScreen,
        RulesScreen,
        SupportEmailScreen,
        LBWinnerState,
        CongratulationPopup,
        OfferPopup,
        BlockedPopup,
        NoTableFoundPopUp,
        ConnectionLostPopup,
        ForcedUpdatePopup,
        UpdateAvailablePopup,
        RateUsPopup,
        ResumingPopup,
        PlayerStatisticsPopup,
        MerchandisePopup,
        ReportPlayer,
        BuddiesMenuScreen,
        LevelUpPopUp,
        // Lies over the screen it was opened from, as NewChallengePopUp does: that screen stays
        // visible and only gets its disable event.
        BuddyRequestPopUp,
        SpinWheelUIScreen,
        BuddiesStoreScreen,
        NewChallengePopUp,
        PurchaseAdsPopup,
        ShowDynamicMessage,
        Store,
        CustomPromoPopup,
        WatchedCoinsVideoPopup,
        WatchedGemVideoPopup,
        TutorialMainMenu,
        GeneralNotificationPopup,
        // Set by hand to step over 61, so QuitRoomPopup is 63 and Total is 65, one more than the
        // states listed.
        GetRewardAfterGameInstallPopup = 62,
        QuitRoomPopup,
        PrivacyAndTerms,
        Total
    };
    static const std::array<std::string_view, Total> names;
};

// Snakes and Ladders.
struct UIState {
    enum : int {
        DefaultScreen,
        MainMenu,
        PlayerStatisticsPopup,
        SettingsScreen,
        SpinWheelUIScreen,
        LMPPlayerSelection,
        InGameUi,
        MoreGameScreen,
        OMPLobbySelection,
        PMPLobbySelection,
        WaitingForPlayerScreen,
        WaitingForPlayerScreenOMP2p,
        AddFriendAndBuddyScreen,
        ResumingPopup,
        NotEnoughPopup,
        BuddiesMenuScreen,
        BuddiesStoreScreen,
        BuddyRequestPopUpSNL,
        StoreSNL,
        SNLWatchedCoinsVideoPopup,
        NewChallengePopUpSNL,
        LevelUpPopUp,
        // Opened from InGameUi, which is 6, it leaves the match running beneath. Going on to
        // MainMenu, 1, then switches off both panels, while going back to 6 closes just the
        // notice.
        GeneralNotificationPopup,
        ForcedUpdatePopup,
        CongratulationPopup,
        RateUsPopup,
        BlockedPopup,
        ReportPlayer,
        CustomPromoPopup,
        ConnectionLostPopup,
        Toast,
        PurchaseAdsPopup,
        GetRewardAfterGameInstallPopup,
        NoTableFoundPopUp,
        LeaderBoardState,
        CurrencyAnimStartPos,
        Leaderboard,
        FooterContent,
        SupportEmailScreen,
        PrivacyAndTerms,
        // 40, with no number skipped, so here it is also the count of the states.
        Total
    };
    static const std::array<std::string_view, Total> names;
};

}  // namespace Tarvelo
