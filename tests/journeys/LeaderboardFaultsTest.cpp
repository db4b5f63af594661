// The leaderboard and its prizes on a network that answers late, never, refused or garbled.
#include "data/prefs/PlayerConstants.h"
#include "menus/main/MainMenuScreen.h"
#include "shell/screens/Toast.h"
#include "tests/support/Leaderboards.h"

namespace Tarvelo {
namespace {

using testing::HasSubstr;
using testing::Not;

class LeaderboardFaults : public Leaderboards {
protected:
    LeaderboardManager& Board() const { return Root().leadeerboardToggler->lbmInstance(); }
    bool IsShown(std::string_view path) const { return Board().Find(path).IsLive(); }
    static constexpr const char* kLoading = "MainPanel/LoadingFullScreen";
    static constexpr const char* kStrip = "MainPanel/MainLeaderBoardBox/LoadingStrip";
    static constexpr const char* kNoData = "MainPanel/MainLeaderBoardBox/NoDataPopup";

    // Rivals enough for a full board and a page after it.
    void TwelveRivals() {
        for (int i = 0; i < 12; ++i) Rival(fmt::format("Player {}", i), 100 - i);
    }
    // Online, with twelve rivals, the board opened with its list `late` by that much: `count` answers, or
    // all.
    void OpenBoardWhileItsListIsLate(double late, int count = 1) {
        LaunchOnline();
        TwelveRivals();
        Wire().faults.Script({FaultRule::Request, "/lb/list", {.delay = FromSeconds(late)}, count});
        OpenBoard();
        ASSERT_TRUE(IsShown(kLoading));
    }
    // A prize of yesterday's Ludo pushed to the player, whose box is opened and left with the back key.
    void PushAPrizeAndLeaveItForLater() {
        Server().sockets.PushPlain(Profile()._id, "lbRewards", Json::parse(R"({"data": [{"_id": "prize-1",
            "eGameType": "LUDO", "eRewardType": 0, "nRank": 0, "dDate": "2027-01-15", "aItems": [{"chips": 500}]}]})"));
        WaitForThePrizeBox();
        LeaveThePrizeForLater();
    }
    // The board drawn, with its first row and nothing over it, and the back key taken.
    void ExpectTheBoardDrawnAndLeft() {
        EXPECT_EQ(Row(0, "Name"), "Player 0");
        EXPECT_FALSE(IsShown(kLoading));
        EXPECT_FALSE(IsShown(kStrip));
        EXPECT_FALSE(IsShown(kNoData));
        game->Hit(Key::Back);
        game->Wait(1);
        EXPECT_EQ(game->Screen(), "MainMenu");
    }
};

// While page 1 loads, the remote reaches nothing beneath the loading view: the keys that would walk to
// Refresh and press it change nothing, and the load ends as it began.
TEST_F(LeaderboardFaults, TheKeysReachNothingUnderTheLoadingView) {
    ASSERT_NO_FATAL_FAILURE(OpenBoardWhileItsListIsLate(6));
    for (const Key key : {Key::Down, Key::Down, Key::Left, Key::Select}) game->Hit(key);
    game->Wait(0.5);
    EXPECT_THAT(game->FocusPath(), Not(HasSubstr("BtnRefresh")));
    game->Hit(Key::Back);
    game->Wait(0.5);
    EXPECT_EQ(game->TextAt(kToast), Term(Locale::BACK_KEY_FUNCTIONALITY_IS_NOT_));
    game->Wait(5);
    EXPECT_EQ(CountOf("/lb/list"), 1);
    ExpectTheBoardDrawnAndLeft();
    EXPECT_EQ(game->Errors(), 0);
}

// Refresh pressed by other means while a page loads starts the load afresh: page 1 while page 1 loads, and
// page 1 while the page after the board loads, whose late and empty answer is not taken for page 1's. The
// server answers everything 3 s late, so the older answer comes first.
TEST_F(LeaderboardFaults, RefreshDuringALoadStartsItAfreshAndALateAnswerIsNotTakenForTheNewOne) {
    ASSERT_NO_FATAL_FAILURE(OpenBoardWhileItsListIsLate(3, FaultRule::kAlways));
    Button& refresh = Board().Find<Button>("MainPanel/MainLeaderBoardBox/Buttons/BtnRefresh");
    ASSERT_TRUE(refresh.IsInteractable());
    refresh.Submit();
    game->Wait(4);
    EXPECT_EQ(CountOf("/lb/list"), 2);
    EXPECT_EQ(Row(0, "Name"), "Player 0");
    EXPECT_FALSE(IsShown(kLoading));

    // After the cooldown, to the end of the list, and Refresh while its page loads.
    game->Wait(10);
    game->Focus("Middle");
    for (int i = 0; i < 12; ++i) game->Hit(Key::Down);
    game->Wait(0.5);
    ASSERT_EQ(CountOf("page=2"), 1);
    ASSERT_TRUE(IsShown(kStrip));
    game->Press("BtnRefresh");
    game->Wait(4);
    EXPECT_EQ(CountOf("/lb/list"), 4);
    ExpectTheBoardDrawnAndLeft();
    EXPECT_EQ(game->Errors(), 0);
}

// A switch of games while the board loads takes the load along; the board of that game loads again on its
// next opening, and its Back works.
TEST_F(LeaderboardFaults, AGameSwitchDuringALoadLeavesTheNextOpeningWhole) {
    ASSERT_NO_FATAL_FAILURE(OpenBoardWhileItsListIsLate(6));
    SwitchToSnakesAndLadders();
    Root().TransitToGame(Games::LUDO);
    ASSERT_TRUE(game->WaitUntil([] { return BV::GameController::GetInstance() && Root().isAppInitialized; }));
    game->Wait(8);
    ASSERT_EQ(game->Screen(), "MainMenu");
    OpenBoard();
    ExpectTheBoardDrawnAndLeft();
    EXPECT_EQ(game->Errors(), 0);
}

// Back while the winners load takes their load along: the history loads again on its next opening.
TEST_F(LeaderboardFaults, BackWhileTheWinnersLoadLeavesTheNextOpeningWhole) {
    LaunchOnline();
    Rival("Asha", 10);
    OpenBoard();
    constexpr const char* kSpinner = "MainPanel/WinnerHistory/Frame/ImgLoading";
    Wire().faults.Script({FaultRule::Request, "/lb/winners", {.delay = FromSeconds(6)}});
    game->Press("BtnWinnerHistory");
    ASSERT_TRUE(IsShown(kSpinner));
    game->Hit(Key::Back);
    game->Wait(8);
    ASSERT_THAT(game->FocusPath(), HasSubstr("BtnWinnerHistory"));
    game->Press("BtnWinnerHistory");
    game->Wait(1);
    EXPECT_EQ(CountOf("/lb/winners"), 2);
    EXPECT_FALSE(IsShown(kSpinner));
    EXPECT_THAT(game->FocusPath(), HasSubstr("WinnerHistory/Frame/NoDataPopup/BtnOk"));
    EXPECT_EQ(game->Errors(), 0);
}

// A notice that comes while an empty board's list is late keeps the focus when the list ends: the board's
// note, beneath the notice, takes it only once the notice is closed.
TEST_F(LeaderboardFaults, AnEmptyBoardEndingItsLoadUnderANoticeLeavesTheFocusOnTheNotice) {
    LaunchOnline();
    Wire().faults.Script({FaultRule::Request, "/lb/list", {.delay = FromSeconds(4)}});
    OpenBoard();
    ASSERT_TRUE(IsShown(kLoading));
    Server().notices.Notify(Profile()._id, {.title = "Brimvale", .message = "Thank you for playing today."});
    ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "GeneralNotificationPopup"; }, 1));
    ASSERT_TRUE(game->WaitUntil([&] { return IsShown(kNoData); }, 6));
    EXPECT_THAT(game->FocusPath(), HasSubstr("GeneralNotificationPopup"));
    game->Press("BtnOk");
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "LeaderBoardState");
    EXPECT_THAT(game->FocusPath(), Not(testing::IsEmpty()));
}

// A late list of prizes won does not speak over the tab of claimed prizes that was taken meanwhile.
TEST_F(LeaderboardFaults, ALateListOfPrizesWonLeavesTheClaimedTabAlone) {
    LaunchOnline();
    Rival("Asha", 10);
    OpenBoard();
    Wire().faults.Script({FaultRule::Request, "/lb/reward", {.delay = FromSeconds(6)}});
    game->Press("BtnGift");
    game->Press("GiftClaimedPanelBtn");
    game->Wait(1);
    ASSERT_EQ(game->TextAt("GiftBoxMsgText"), Term(Locale::No_Gift_Claimed_));
    game->Wait(6);
    EXPECT_EQ(game->TextAt("GiftBoxMsgText"), Term(Locale::No_Gift_Claimed_));
    EXPECT_FALSE(IsShown("MainPanel/GiftBox/Frame/ImgLoading"));
    EXPECT_EQ(game->Errors(), 0);
}

// A list of prizes pushed while the board shows, or while it loads, whose options are left with the back key:
// the key closes the options only, and they leave for the menu as ever, with the board out of sight and the
// focus on the menu; the board opens again and loads whole.
class PrizesOverTheBoard : public LeaderboardFaults, public testing::WithParamInterface<bool> {};

TEST_P(PrizesOverTheBoard, LeaveForTheMenuAndTheBoardOpensAgainWhole) {
    const bool isLoading = GetParam();
    LaunchOnline();
    TwelveRivals();
    if (isLoading) Wire().faults.Script({FaultRule::Request, "/lb/list", {.delay = FromSeconds(12)}});
    OpenBoard();
    ASSERT_EQ(IsShown(kLoading), isLoading);
    PushAPrizeAndLeaveItForLater();
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_FALSE(Board().MainPanel().IsLive());
    EXPECT_THAT(game->FocusPath(), HasSubstr("UiManager/MainMenu/"));
    EXPECT_NE(game->TextAt(kToast), Term(Locale::BACK_KEY_FUNCTIONALITY_IS_NOT_));
    EXPECT_EQ(LBConstants::ReadSavedData()->giftsWonData.data.size(), 1);
    OpenBoard();
    game->Wait(12);
    ExpectTheBoardDrawnAndLeft();
    EXPECT_EQ(game->Errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(, PrizesOverTheBoard, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "WhileItLoads" : "Drawn";
                         });

// A prize whose options are left for the menu does not become the menu's way back: a back key pressed twice
// to leave a popup of the menu, the second while the popup closes, leaves the player on the menu and not on
// the winner's screen, empty once its prize has gone.
TEST_F(LeaderboardFaults, AfterAPrizeABackFromTheMenuDoesNotReturnToTheWinnersScreen) {
    LaunchOnline();
    PushAPrizeAndLeaveItForLater();
    ASSERT_EQ(game->Screen(), "MainMenu");
    game->Press("BtnProfileImageButton");
    ASSERT_EQ(game->Screen(), "PlayerStatisticsPopup");
    game->Hit(Key::Back);
    game->Wait(0.1);
    game->Hit(Key::Back);
    game->Wait(1);
    EXPECT_NE(game->Screen(), "LBWinnerState");
    EXPECT_THAT(game->FocusPath(), HasSubstr("UiManager/"));
    EXPECT_EQ(game->Errors(), 0);
}

// A prize's options opened from the gift box and left at once, before they take the back key: the back key
// then closes the gift box, to the board with its buttons, and not the options once more: that took the board
// away for the menu, or, pressed while the board came back, for no screen at all, which no key leaves.
TEST_F(LeaderboardFaults, OptionsLeftAtOnceLeaveTheBackKeyToTheGiftBox) {
    WinTheDay();
    LeaveThePrizeForLater();
    ASSERT_EQ(game->Screen(), "MainMenu");
    OpenBoard();
    game->Press("BtnGift");
    game->Wait(1);
    game->Press("ClaimBtn");
    game->Press("BtnOpen");
    ASSERT_TRUE(game->WaitUntil([&] { return game->FocusPath().ends_with("Options/0"); }, 4));
    game->Focus("BackBtnOnFlashPanel");
    game->Hit(Key::Select);
    game->Wait(1);
    ASSERT_THAT(game->FocusPath(), HasSubstr("GiftBox/"));
    game->Hit(Key::Back);
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "LeaderBoardState");
    EXPECT_THAT(game->FocusPath(), HasSubstr("Buttons/BtnGift"));
    game->Hit(Key::Back);
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_EQ(game->Errors(), 0);
}

// A buddy request over a prize's options, closed with the back key as it opens: the key closes the request
// only, and the options come back with the focus, to be left as ever. The options beneath had heard the key
// too and left for the menu, which the opening refused, and the winner's screen came back with nothing on it.
TEST_F(LeaderboardFaults, TheBackKeyOverABuddyRequestLeavesThePrizesOptionsBeneath) {
    WinTheDay();
    game->Press("BtnOpen");
    game->Wait(4);
    ASSERT_THAT(game->FocusPath(), HasSubstr("SelectClaimPanel/Frame/Options/0"));
    Server().sockets.Push(Profile()._id, "newBuddyRequest",
                          {{"sName", "Asha"}, {"_buddyId", "asha"}, {"sImage", "0"}, {"eStatus", 0}});
    ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "BuddyRequestPopUp"; }, 1));
    game->Hit(Key::Back);
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "LBWinnerState");
    EXPECT_THAT(game->FocusPath(), HasSubstr("SelectClaimPanel/Frame/Options/0"));
    game->Hit(Key::Back);
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_EQ(LBConstants::ReadSavedData()->giftsWonData.data.size(), 1);
    EXPECT_EQ(game->Errors(), 0);
}

// What befalls the claim of the first of two prizes, one of each game's day.
struct ClaimFault {
    const char* name;
    Fate fate;
    // Until the game gives the claim up.
    double wait;

    friend void PrintTo(const ClaimFault& fault, std::ostream* out) { *out << fault.name; }
};

class ClaimFaults : public LeaderboardFaults, public testing::WithParamInterface<ClaimFault> {};

// A claim that brings no answer to read is told as a refused one: toast 661, the prize kept in the gift box
// to be claimed again, and the next prize of the list shown. The wallet shows what the server booked: nothing
// when a proxy refused the claim, the prize when only its answer went astray or it was heard twice.
TEST_P(ClaimFaults, AClaimWithoutAReadableAnswerIsToldAndTheNextPrizeShows) {
    LaunchBeforeMidnight();
    Rate(40);
    Server().leaderboards.AddRating(Profile()._id, StandIn::Game::Snakes, 40);
    CloseDay();
    WaitForThePrizeBox();
    const std::uint64_t coins = Profile().nTotalChips;
    game->Press("BtnOpen");
    game->Wait(3.5);
    Wire().faults.Script({FaultRule::Request, "/reward/claim", GetParam().fate});
    game->Press("Options/0");
    game->Press("GiftClaimBtnOnFlashPanel");
    ASSERT_TRUE(game->WaitUntil([&] { return game->TextAt(kToast) == Term(Locale::Gift_already_claimed); },
                                GetParam().wait));
    ShootInLanguages(*game, fmt::format("claim-{}", GetParam().name));
    // Over the prize's box, whose button holds the foot, the toast keeps clear of the winner's headline.
    const auto& toast = Screens().GetNode().Find<Toast>("../CanvasToast/Toast");
    EXPECT_FALSE(ToastPlaces::Overlaps(
        toast.Shown(),
        Board().Find("../GiftWonFlashPanel/AnimatedGiftBoxPanel/GiftWinnerMsg").WorldBounds()));
    WaitForThePrizeBox();
    game->Wait(2);
    EXPECT_EQ(static_cast<std::int64_t>(Profile().nTotalChips), Account().nTotalChips);
    EXPECT_EQ(Profile().nTotalChips > coins, !GetParam().fate.isRefused);
    EXPECT_EQ(LBConstants::ReadSavedData()->giftsWonData.data.size(), 2);
    EXPECT_EQ(LBConstants::GiftWonLocalDataCount.Get(), 2);
    EXPECT_EQ(game->Errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(, ClaimFaults,
                         testing::Values(ClaimFault{"RefusedByAProxy", {.isRefused = true}, 2},
                                         ClaimFault{"Lost", {.isLost = true}, 32},
                                         ClaimFault{"Garbled", {.isGarbled = true}, 2},
                                         ClaimFault{"HeardTwice", {.isDoubled = true}, 2}),
                         [](const testing::TestParamInfo<ClaimFault>& info) { return info.param.name; });

class ClaimCrossedByAPush : public LeaderboardFaults, public testing::WithParamInterface<bool> {};

// A prize's claim crossed by a push of the profile. One made just before the server booked the claim and
// heard after its answer lacks the prize; one made after it, once the server has booked more, and heard
// before a late answer holds what the answer's totals lack. The wallet keeps all that the server booked.
TEST_P(ClaimCrossedByAPush, LeavesTheWalletAsBooked) {
    const bool isPushFirst = GetParam();
    WinTheDay();
    game->Press("BtnOpen");
    game->Wait(3.5);
    game->Press("Options/0");
    game->Focus("GiftClaimBtnOnFlashPanel");
    Wire().faults.Script({FaultRule::ToGame, "userData", {.delay = FromSeconds(isPushFirst ? 2 : 0)}});
    Wire().faults.Script({FaultRule::Request, "/reward/claim", {.delay = FromSeconds(isPushFirst ? 0 : 3)}});
    if (isPushFirst) Server().profiles.PushUserData(Profile()._id);
    game->Hit(Key::Select);
    if (!isPushFirst) {
        game->Wait(0.5);
        Server().accounts.Update(Profile()._id,
                                 [](StandIn::Account& account) { account.nTotalChips += 500; });
        Server().profiles.PushUserData(Profile()._id);
    }
    game->Wait(6);
    ASSERT_EQ(Server().database.Run("SELECT chosen FROM lb_prizes")[0][0], "0");
    EXPECT_EQ(static_cast<std::int64_t>(Profile().nTotalChips),
              Account().nTotalChips + PlayerConstants::ChipsToAdd.Value());
    EXPECT_EQ(game->Errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(, ClaimCrossedByAPush, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "MadeBeforeHeardAfter" : "MadeAfterHeardBefore";
                         });

// Once the last prize is claimed from the flash panel, nothing waits, and the gift badges go out.
TEST_F(LeaderboardFaults, TheGiftBadgesGoOutWithTheLastPrizeClaimed) {
    WinTheDay();
    game->Press("BtnOpen");
    game->Wait(3.5);
    ClaimOption(0);
    ASSERT_EQ(game->Screen(), "MainMenu");
    EXPECT_EQ(LBConstants::GiftWonLocalDataCount.Get(), 0);
    Node& menu = BV::GameController::GetInstance()->Screen<MainMenuScreen>("MainMenu").GetNode();
    EXPECT_FALSE(menu.Find("ObjectsOnMiddle/BtnLeaderBoard/ImgNotification").IsActive());
    EXPECT_FALSE(Board().GiftWonBadgeGiftIcon().IsActive());
    EXPECT_EQ(game->Errors(), 0);
}

// A sign-in elsewhere takes the player from the board to the menu, which the board did not see go: opened
// again from the menu, it shows, with its focus, rather than staying beneath the menu with the focus.
TEST_F(LeaderboardFaults, TheBoardLeftForTheMenuByASignInElsewhereOpensAgainOverIt) {
    LaunchOnline();
    TwelveRivals();
    OpenBoard();
    game->Wait(1);
    ASSERT_EQ(Row(0, "Name"), "Player 0");
    Push("autoLogout", {{"reason", "multiple_login"}});
    game->Wait(1);
    game->Press("BtnOk");
    game->Press("BtnOk");
    game->Wait(1);
    ASSERT_EQ(game->Screen(), "MainMenu");
    game->Press("BtnLeaderBoard");
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "LeaderBoardState");
    EXPECT_THAT(game->FocusPath(), testing::StartsWith("Leaderboard/LudoCanvas/MainPanel/"));
    ExpectTheBoardDrawnAndLeft();
}

}  // namespace
}  // namespace Tarvelo
