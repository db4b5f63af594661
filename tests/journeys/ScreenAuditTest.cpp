// Every screen of both games and of a match of each, opened by its name: it shows a visible focus, the
// direction keys reach each of its usable controls, the back key leads where the screen says, and a toast
// shown on it covers no title, and no control but on the screens that have no room for it.
#include "tests/support/Journey.h"
#include "tools/drive/ScreenAudit.h"

namespace Tarvelo {
namespace {

using testing::IsEmpty;

// Where the back key leads from the screens that say so, each opened from a main menu or over play.
const std::map<std::pair<std::string, std::string>, std::string> kBack{
    {{"LUDO", "MainMenu"}, "ExitScreen"},
    {{"LUDO", "ExitScreen"}, "MainMenu"},
    {{"LUDO", "SelectLanguageScreen"}, "stays"},
    {{"LUDO", "SelectLoginScreen"}, "stays"},
    {{"LUDO", "DailyRewardPopup"}, "MainMenu"},
    {{"LUDO", "SettingsScreen"}, "MainMenu"},
    {{"LUDO", "Store"}, "MainMenu"},
    // Closing it quits; the back key has no say.
    {{"LUDO", "BlockedPopup"}, "stays"},
    {{"SNL", "BlockedPopup"}, "stays"},
    {{"LUDO", "ConnectionLostPopup"}, "MainMenu"},
    {{"LUDO", "UpdateAvailablePopup"}, "MainMenu"},
    {{"LUDO", "SpinWheelUIScreen"}, "MainMenu"},
    {{"LUDO", "LeaderBoardState"}, "MainMenu"},
    {{"LUDO", "CompPlayerSelectionScreen"}, "MainMenu"},
    {{"LUDO", "LMPLoadSavedGameScreen"}, "MainMenu"},
    {{"LUDO", "PrivacyAndTerms"}, "MainMenu"},
    // Left only by the restart of the match or by the end of its countdown.
    {{"LUDO", "ResumingPopup"}, "stays"},
    {{"SNL", "ResumingPopup"}, "stays"},
    // Closed by their buttons alone: the OK of a notice, the claim of a reward.
    {{"LUDO", "GeneralNotificationPopup"}, "stays"},
    {{"SNL", "GeneralNotificationPopup"}, "stays"},
    {{"LUDO", "GetRewardAfterGameInstallPopup"}, "stays"},
    {{"SNL", "GetRewardAfterGameInstallPopup"}, "stays"},
    // Back puts the level off, unclaimed.
    {{"LUDO", "LevelUpPopUp"}, "MainMenu"},
    {{"LUDO", "CongratulationPopup"}, "stays"},
    {{"SNL", "CongratulationPopup"}, "stays"},
    {{"SNL", "LeaderBoardState"}, "SNL MainMenu"},
    // The private room asks before it lets go; the popup's back is its No.
    {{"LUDO", "WaitingForPlayerScreen"}, "WaitingForPlayerScreen under QuitRoomPopup"},
    {{"LUDO", "QuitRoomPopup"}, "QuitRoomPopup under WaitingForPlayerScreen"},
    {{"LUDO", "WaitingForPlayerScreenOMP2p"}, "MainMenu"},
    {{"LUDO", "WaitingForPlayerScreenOMP4p"}, "MainMenu"},
    {{"SNL", "WaitingForPlayerScreenOMP2p"}, "SNL MainMenu"},
    // Without a waiting table it only says that back does not work now.
    {{"SNL", "WaitingForPlayerScreen"}, "stays"},
    // Its close shows the online selection again and hides the popup, which stays the state.
    {{"LUDO", "NotEnoughDiamondsPopup"}, "NotEnoughDiamondsPopup under OnlineSelectionScreen"},
    // It switches to Ludo.
    {{"SNL", "MainMenu"}, "MainMenu"},
    {{"SNL", "SettingsScreen"}, "SNL MainMenu"},
    {{"SNL", "StoreSNL"}, "SNL MainMenu"},
    {{"SNL", "LMPPlayerSelection"}, "SNL MainMenu"},
    {{"SNL", "OMPLobbySelection"}, "SNL MainMenu"},
    {{"SNL", "PMPLobbySelection"}, "SNL MainMenu"},
    {{"SNL", "LevelUpPopUp"}, "SNL MainMenu"},
    {{"LUDO match", "PLAY"}, "GameState/EXIT"},
    {{"LUDO match", "EXIT"}, "GameState/PLAY"},
    {{"LUDO match", "SAVE_GAME"}, "GameState/EXIT"},
    {{"LUDO match", "CHAT_SCREEN"}, "GameState/PLAY"},
    {{"LUDO match", "GIFT_SCREEN"}, "GameState/PLAY"},
    {{"LUDO match", "REPORT_PLAYER"}, "GameState/USER_PROFILE"},
    {{"LUDO match", "INGAME_STORE"}, "GameState/UNDO_MESSAGE_SCREEN"},
    {{"LUDO match", "INGAME_BUDDIES_STORE"}, "GameState/USER_PROFILE"},
    {{"LUDO match", "RESULT"}, "MainMenu under Interstitial"},
    {{"LUDO match", "RESULT_TEAMUP"}, "MainMenu"},
    // Its Replay and Menu buttons are the only ways on.
    {{"LUDO match", "VS_COM_LOSESCREEN"}, "stays"},
    {{"LUDO match", "PAUSE"}, "stays"},
    {{"LUDO match", "DAILY_LIMIT_POPUP"}, "GameState/PLAY"},
    // Its close hides the offer and leaves the state to the result screen beneath it.
    {{"LUDO match", "WATCH_N_SPIN"}, "stays"},
    {{"SNL match", "WatchNSpin"}, "stays"},
    {{"SNL match", "Game"}, "InGameUi/QuitGame"},
    {{"SNL match", "QuitGame"}, "InGameUi/Game"},
    {{"SNL match", "ChatScreenSNL"}, "InGameUi/Game"},
    {{"SNL match", "GiftScreenSNL"}, "InGameUi/Game"},
    {{"SNL match", "ReportPlayerScreenSNL"}, "InGameUi/UserProfileScreenSNL"},
    {{"SNL match", "IngameBuddiesStore"}, "InGameUi/UserProfileScreenSNL"},
    {{"SNL match", "ResultScreen"}, "SNL MainMenu under Interstitial"},
};

// The screens where a toast finds no place that covers no control, and lies over controls the player is not
// on rather than over the focus, a headline or a figure.
const std::set<std::pair<std::string, std::string>> kToastOverControls{
    // The foot holds the row of small buttons, the head the profile, the mark and the wallet, and the cards
    // and the row of games leave no line between them: the toast covers the middle of the foot row.
    {"LUDO", "MainMenu"},
    {"SNL", "MainMenu"},
    // Play and Load Saved Games stand under seats that fill the panel, lower than a toast beneath them
    // leaves room for, and the title holds the head: the toast covers Play's lower edge.
    {"LUDO", "LMPSingleGameScreen"},
};

class ScreenAudits : public Journey {};

TEST_F(ScreenAudits, EveryScreenShowsItsFocusLetsTheRemoteReachEachControlAndGoesBackAsItSays) {
    LaunchToMenu();
    const std::vector<ScreenAudit> audits = AuditScreens(*game);
    std::set<std::pair<std::string, std::string>> seen;
    for (const ScreenAudit& audit : audits) {
        SCOPED_TRACE(audit.group + " " + audit.screen);
        seen.insert({audit.group, audit.screen});
        EXPECT_TRUE(audit.opens) << audit.back;
        if (!audit.opens) continue;
        EXPECT_TRUE(audit.hasFocus);
        EXPECT_THAT(audit.unreachable, IsEmpty());
        EXPECT_THAT(audit.titlesUnderAToast, IsEmpty());
        EXPECT_EQ(audit.controlsUnderAToast.empty(),
                  !kToastOverControls.contains({audit.group, audit.screen}))
            << testing::PrintToString(audit.controlsUnderAToast);
        if (const auto expected = kBack.find({audit.group, audit.screen}); expected != kBack.end()) {
            EXPECT_EQ(audit.back, expected->second);
        }
    }
    for (const auto& [screen, back] : kBack) EXPECT_TRUE(seen.contains(screen)) << screen.second;
    // Both games, both matches: well over a hundred screens.
    EXPECT_GT(audits.size(), 130U);
}

}  // namespace
}  // namespace Tarvelo
