#include <fstream>

#include "data/prefs/PlayerPrefsPlus.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/static/GameDataHandler.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ScrollView.h"
#include "leaderboard/LBConstants.h"
#include "leaderboard/LBGiftWonFlashPanelUIHandler.h"
#include "leaderboard/LBHeaderDataUIHandler.h"
#include "leaderboard/LeaderboardManager.h"
#include "leaderboard/LeaderboardToggler.h"
#include "net/Api.h"
#include "net/NetworkConstant.h"
#include "net/login/FacebookHandler.h"
#include "net/login/LoginManager.h"
#include "net/socket/SocketEventReceiver.h"
#include "net/socket/SocketHandler.h"
#include "net/socket/UiSocketHandler.h"
#include "shell/Shell.h"
#include "shell/localization/Locale.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/screens/ButtonHandler.h"
#include "shell/screens/LoadUnloadPanel.h"
#include "shell/time/TimeFormator.h"
#include "tests/support/ServerJourney.h"

namespace Tarvelo {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* kBoard = "Leaderboard/LudoCanvas/MainPanel/MainLeaderBoardBox/";
constexpr const char* kToast = "Toast/txtMsg2";

class Leaderboards : public ServerJourney {
protected:
    // Starts a few minutes before midnight in India.
    void LaunchBeforeMidnight() {
        std::ofstream(folder.Path() / "drive.clock") << "2027-01-15T18:20:00.000Z";
        LaunchOnline();
    }
    // Others who have played online today.
    std::string Rival(const std::string& name, int rating) {
        const StandIn::Account rival = Server().accounts.Create(name + "-tv");
        Server().accounts.Update(rival._id, [&](StandIn::Account& account) { account.sName = name; });
        Server().leaderboards.AddRating(rival._id, StandIn::Game::Ludo, rating);
        return rival._id;
    }
    void Rate(int rating) { Server().leaderboards.AddRating(Profile()._id, StandIn::Game::Ludo, rating); }
    void OpenBoard() {
        game->Press("BtnLeaderBoard");
        game->Wait(2);
    }
    std::string Row(int index, const char* field) {
        return game->TextAt(fmt::format("Middle/Viewport/Content/{}/{}", index, field)).value_or("?");
    }
    std::string Own(const char* field) { return game->TextAt(fmt::format("MyRow/{}", field)).value_or("?"); }
    // To a second before the next midnight in India, then past it.
    void CloseDay() {
        const DateTime now = Service<Clock>().UtcNow();
        const DateTime midnight = std::chrono::floor<std::chrono::days>(now + StandIn::kIndiaOffset) +
                                  std::chrono::days(1) - StandIn::kIndiaOffset;
        game->Wait(TotalSeconds(midnight - now) + 2);
    }
    // The winner's menu shows the box of the prize, with the focus on its button.
    void WaitForThePrizeBox() {
        ASSERT_TRUE(
            game->WaitUntil([&] { return game->FocusPath().find("BtnOpen") != std::string::npos; }, 10))
            << game->Screen() << " " << game->FocusPath();
    }
    // In the open box, chooses an option of the prize and claims it.
    void ClaimOption(int option) {
        game->Press(fmt::format("Options/{}", option));
        game->Press("GiftClaimBtnOnFlashPanel");
        game->Wait(2);
    }
    // Opens the box and leaves it with the back key, which keeps the prize in the gift box.
    void LeaveThePrizeForLater() {
        game->Press("BtnOpen");
        game->Wait(4);
        game->Hit(Key::Back);
        game->Wait(1);
    }
};

TEST_F(Leaderboards, ShowThePlayersInOrderWithMedalsAndTheOwnRankAndItsChange) {
    LaunchOnline();
    Rival("Asha", 50);
    Rival("Ben", 30);
    Rate(40);
    OpenBoard();
    ASSERT_EQ(game->Screen(), "LeaderBoardState");
    EXPECT_EQ(Row(0, "Name"), "Asha");
    EXPECT_EQ(Row(1, "Score"), "40");
    EXPECT_EQ(Row(2, "Rank"), "3");
    EXPECT_EQ(Own("Rank"), "2");
    EXPECT_FALSE(game->TextAt("MyRow/RankDiff/Text"));
    ExpectFitForTheSofa();
    game->Press("InfoBtn");
    EXPECT_THAT(game->FocusPath(), HasSubstr("BtnRewards"));
    ExpectFitForTheSofa();
    game->Press("BtnRules");
    ExpectFitForTheSofa();
    game->Hit(Key::Back);
    game->Wait(0.5);
    EXPECT_THAT(game->FocusPath(), HasSubstr("InfoBtn"));

    // Back, a better game, and the board again after its cooldown.
    game->Hit(Key::Back);
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "MainMenu");
    Rate(20);
    game->Wait(60);
    OpenBoard();
    EXPECT_EQ(Own("Rank"), "1");
    EXPECT_EQ(game->TextAt("MyRow/RankDiff/Text"), " 1");
    EXPECT_EQ(game->Errors(), 0);
}

// A board holds ten rows, so scrolling past them asks for page 2 once, and an empty page ends the wait
// at once. A server that sent rows there would hold the board for the whole wait.
TEST_F(Leaderboards, AFurtherPageIsAskedForOnceAndRowsThereHoldTheBoardUntilTheWaitEnds) {
    LaunchOnline();
    for (int i = 0; i < 12; ++i) Rival(fmt::format("Player {}", i), 100 - i);
    OpenBoard();
    ASSERT_EQ(Row(9, "Rank"), "10");
    EXPECT_EQ(CountOf("page=2"), 0);
    game->Focus("Middle");
    const auto scrollToTheEnd = [&] {
        for (int i = 0; i < 12; ++i) game->Hit(Key::Down);
        game->Wait(1);
    };
    scrollToTheEnd();
    EXPECT_EQ(CountOf("page=2"), 1);
    game->Hit(Key::Up);
    scrollToTheEnd();
    EXPECT_EQ(CountOf("page=2"), 1) << "asked again before the list was drawn again";
    EXPECT_FALSE(game->TextAt("Middle/Viewport/Content/10/Name"));

    Answer("page=2", HttpResponse{200, Sealed(R"({"lb":[{"sName":"Late","_id":"late","nScore":1}],
                                                 "self":{"nRank":"0","nScore":"0"}})")});
    game->Press("BtnDaily");
    game->Focus("Middle");
    scrollToTheEnd();
    EXPECT_EQ(CountOf("page=2"), 2);
    game->Hit(Key::Back);
    game->Wait(0.5);
    EXPECT_EQ(game->TextAt(kToast), Term(Locale::BACK_KEY_FUNCTIONALITY_IS_NOT_));
    game->Wait(30);
    game->Hit(Key::Back);
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "LeaderBoardState") << "the wait lasts 35 s";
    game->Wait(5);
    game->Hit(Key::Back);
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_FALSE(game->TextAt("Middle/Viewport/Content/10/Name"));
    EXPECT_EQ(game->Errors(), 0);
}

// Refresh asks again only after its cooldown; in between the board shows what it has.
TEST_F(Leaderboards, RefreshRestsForTenSecondsAfterEachLoad) {
    LaunchOnline();
    Rival("Asha", 50);
    OpenBoard();
    const Button& refresh = Root().leadeerboardToggler->lbmInstance().Find<Button>(
        "MainPanel/MainLeaderBoardBox/Buttons/BtnRefresh");
    EXPECT_EQ(CountOf("/lb/list"), 1);
    EXPECT_FALSE(refresh.IsInteractable());
    game->Wait(7);
    EXPECT_FALSE(refresh.IsInteractable());
    Rival("Ben", 60);
    game->Wait(4);
    ASSERT_TRUE(refresh.IsInteractable());
    EXPECT_EQ(Row(0, "Name"), "Asha");
    game->Press("BtnRefresh");
    game->Wait(1);
    EXPECT_EQ(CountOf("/lb/list"), 2);
    EXPECT_EQ(Row(0, "Name"), "Ben");
    EXPECT_FALSE(refresh.IsInteractable());
    EXPECT_THAT(game->FocusPath(), HasSubstr("BtnDaily"));
    EXPECT_EQ(game->Errors(), 0);
}

// Wednesday 2024-05-15 12:00:00 UTC is 17:30 in India: read in the last seconds before it, each line
// still shows 30 minutes. Each period's page loads before the next tab is taken.
TEST_F(Leaderboards, TheCountdownsReadTheTimeLeftInIndiaForEachPeriod) {
    std::ofstream(folder.Path() / "drive.clock") << "2024-05-15T11:58:00.000Z";
    LaunchOnline();
    Rival("Asha", 10);
    OpenBoard();
    ASSERT_THAT(game->FocusPath(), HasSubstr("BtnDaily"));
    const DateTime noon = ParseDate("2024-05-15T12:00:00Z")->Utc();
    ASSERT_TRUE(
        game->WaitUntil([&] { return Service<Clock>().UtcNow() >= noon - std::chrono::seconds(2); }, 300));
    const auto line = [&] { return game->TextAt("TimerBg/TimerText").value_or("?"); };
    using testing::MatchesRegex;
    EXPECT_THAT(line(), MatchesRegex("Ends in: 06h:30m:0[0-3]s"));
    for (const char* left : {"03d:06h:30m:0[0-3]s", "16d:06h:30m:0[0-3]s"}) {
        game->Hit(Key::Right);
        game->Hit(Key::Select);
        EXPECT_THAT(line(), MatchesRegex(std::string("Ends in: ") + left));
        game->Wait(0.5);
    }
    EXPECT_LT(Service<Clock>().UtcNow(), noon);
    game->Press("BtnAllTime");
    EXPECT_FALSE(game->TextAt("TimerBg/TimerText"));
    EXPECT_EQ(game->Errors(), 0);
}

// While screens change, the board neither opens nor leaves, so that no screen is left blank.
TEST_F(Leaderboards, OpeningAndLeavingWaitForTheChangeOfScreens) {
    LaunchOnline();
    Rival("Asha", 10);
    OpenBoard();
    game->Hit(Key::Back);
    game->Wait(1);
    ASSERT_EQ(game->Screen(), "MainMenu");
    const Node& panel = Root().leadeerboardToggler->lbmInstance().MainPanel();

    // Drawn from memory, the board takes the back key at once; during its opening it is ignored.
    game->Focus("BtnLeaderBoard");
    game->Hit(Key::Select);
    ASSERT_TRUE(Screens().isInTransition);
    game->Hit(Key::Back);
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "LeaderBoardState");
    EXPECT_TRUE(panel.IsLive());
    EXPECT_EQ(Row(0, "Name"), "Asha");

    game->Hit(Key::Back);
    ASSERT_TRUE(Screens().isInTransition);
    Root().leadeerboardToggler->DisplayLeaderboard();
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_FALSE(panel.IsLive());
    EXPECT_EQ(game->Errors(), 0);
}

// Refresh draws the history again, also a tab that was drawn already.
TEST_F(Leaderboards, RefreshRedrawsTheWinnerHistory) {
    LaunchOnline();
    const std::string today = FormatDate(Service<Clock>().UtcNow(), "%Y-%m-%d");
    LBWinnerListData& daily = LBConstants::Current().winnerData.dailyData;
    daily.date = today;
    daily.data = {{"a", "Asha", "0", "EARTH", "3", "90", today}};
    LBConstants::WriteSavedData();
    Rival("Ben", 10);
    OpenBoard();
    game->Press("BtnWinnerHistory");
    game->Wait(1);
    const auto name = [&](int row) {
        return game->TextAt(fmt::format("DailyPanel/Viewport/Content/0/Rows/{}/Name", row)).value_or("-");
    };
    EXPECT_EQ(name(1), "Asha");
    EXPECT_EQ(CountOf("/lb/winners"), 0) << "the history is up to date";

    daily.data.insert(daily.data.begin(), {"b", "Ben", "0", "EARTH", "2", "95", today});
    game->Press("Frame/BtnRefresh");
    game->Wait(1);
    EXPECT_EQ(name(1), "Ben");
    EXPECT_EQ(name(2), "Asha");
    EXPECT_EQ(game->Errors(), 0);
}

// The line reads the whole seconds left as of the countdown's last tick, so it may trail the clock by a
// second at most, never more.
TEST_F(Leaderboards, TheCountdownTrailsTheClockByASecondAtMost) {
    std::ofstream(folder.Path() / "drive.clock") << "2027-01-15T11:58:00.250Z";
    LaunchOnline();
    OpenBoard();
    const DateTime start = Service<Clock>().UtcNow();
    const DateTime midnightInIndia = std::chrono::floor<std::chrono::days>(start + StandIn::kIndiaOffset) +
                                     std::chrono::days(1) - StandIn::kIndiaOffset;
    for (int frame = 0; frame < 3 * 60; ++frame) {
        const auto left =
            std::chrono::floor<std::chrono::seconds>(midnightInIndia - Service<Clock>().UtcNow());
        const std::string shown = game->TextAt("TimerBg/TimerText").value_or("?");
        const auto line = [](std::chrono::seconds span) {
            return "Ends in: " + TimeFormator::FormatedTimeForOffers(span);
        };
        ASSERT_TRUE(shown == line(left) || shown == line(left + std::chrono::seconds(1)))
            << shown << " with " << line(left) << " left";
        game->Wait(1.0 / 60);
    }
    EXPECT_EQ(game->Errors(), 0);
}

// At midnight in India the daily countdown starts on the next day at once and goes on ticking.
TEST_F(Leaderboards, TheDailyCountdownGoesOnAcrossMidnight) {
    LaunchBeforeMidnight();
    Rival("Asha", 10);
    OpenBoard();
    const DateTime now = Service<Clock>().UtcNow();
    const DateTime midnight = std::chrono::floor<std::chrono::days>(now + StandIn::kIndiaOffset) +
                              std::chrono::days(1) - StandIn::kIndiaOffset;
    game->Wait(TotalSeconds(midnight - now) - 1.5);
    const auto line = [&] { return game->TextAt("TimerBg/TimerText").value_or("?"); };
    EXPECT_THAT(line(), testing::MatchesRegex("Ends in: 0[12]s"));
    game->Wait(3);
    EXPECT_THAT(line(), testing::MatchesRegex("Ends in: 23h:59m:5[6-9]s"));
    game->Wait(60);
    EXPECT_THAT(line(), testing::MatchesRegex("Ends in: 23h:58m:5[6-9]s"));
    EXPECT_EQ(game->Errors(), 0);
}

TEST_F(Leaderboards, AWinnerClaimsAPrizeOnceAndTheServerSetsTheWallet) {
    LaunchBeforeMidnight();
    Rate(40);
    Rival("Asha", 10);
    CloseDay();
    game->Wait(2);
    // The winner's menu shows the box.
    WaitForThePrizeBox();
    ExpectFitForTheSofa();
    game->Press("BtnOpen");
    game->Wait(3.5);
    ExpectFitForTheSofa();
    ClaimOption(1);
    EXPECT_EQ(Profile().nTotalChips, static_cast<std::uint64_t>(Account().nTotalChips));
    EXPECT_EQ(Server().database.Run("SELECT chosen FROM lb_prizes")[0][0], "1");
    EXPECT_EQ(Account().nLUDODaily, 0);
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_EQ(game->Errors(), 0);
}

// The same claim sent again, as a second device would, is refused: toast 661, and neither the wallet nor
// the lists change.
TEST_F(Leaderboards, ASecondClaimOfAPrizeChangesNothing) {
    LaunchBeforeMidnight();
    Rate(40);
    CloseDay();
    WaitForThePrizeBox();
    game->Press("BtnOpen");
    game->Wait(3.5);
    ClaimOption(0);
    const std::uint64_t coins = Profile().nTotalChips;
    ASSERT_EQ(coins, static_cast<std::uint64_t>(Account().nTotalChips));
    const LBSaveData before = *LBConstants::ReadSavedData();
    ASSERT_EQ(before.giftsClaimedData.data.size(), 1);

    HttpRequest again = Api::Request(HttpMethod::Put, NetworkConstant::CLAIM_REWARD_HTTP);
    again.SetForm({{"_rewardId", before.giftsClaimedData.data[0].id}, {"option", "1"}});
    Service<Network>().Send(std::move(again), {&Bus(), &SocketEventReceiver::OnClaimRewardHTTP});
    game->Wait(0.5);
    EXPECT_EQ(game->TextAt(kToast), Term(Locale::Gift_already_claimed));
    EXPECT_EQ(Profile().nTotalChips, coins);
    EXPECT_EQ(Account().nTotalChips, coins);
    EXPECT_EQ(Server().database.Run("SELECT chosen FROM lb_prizes")[0][0], "0");
    EXPECT_EQ(ToJson(*LBConstants::ReadSavedData()), ToJson(before));
    EXPECT_EQ(game->Errors(), 0);
}

TEST_F(Leaderboards, APrizeLeftForLaterWaitsInTheGiftBox) {
    LaunchBeforeMidnight();
    Rate(40);
    CloseDay();
    WaitForThePrizeBox();
    LeaveThePrizeForLater();
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_EQ(LBConstants::GiftWonLocalDataCount.Get(), 1);

    Rival("Asha", 10);
    OpenBoard();
    game->Press("BtnGift");
    game->Wait(2);
    EXPECT_THAT(game->FocusPath(), HasSubstr("ClaimBtn"));
    ExpectFitForTheSofa();
    EXPECT_EQ(game->Errors(), 0);
}

// A row that stays from the last opening is written again in the language of now, and the message of an
// empty box does not come back with a change of language.
TEST_F(Leaderboards, AKeptPrizeRowSpeaksTheLanguageOfNow) {
    LaunchBeforeMidnight();
    Rate(40);
    CloseDay();
    WaitForThePrizeBox();
    LeaveThePrizeForLater();
    Rival("Asha", 10);
    OpenBoard();
    game->Press("BtnGift");
    game->Wait(2);
    const LBGiftInfoDetails prize = LBConstants::ReadSavedData()->giftsWonData.data.at(0);
    const std::string row = fmt::format("GiftWonScrollRect/Viewport/Content/{}/Text", prize.id);
    const auto expected = [&] {
        return Term(Locale::_d1_d2_d3, {Term(Locale::Daily), Term(Locale::Winner), prize.dDate});
    };
    EXPECT_EQ(game->TextAt(row), expected());
    game->Hit(Key::Back);
    game->Wait(0.5);

    LocalizationManager& texts = *Root().localizationManager;
    texts.currentLanguage = LanguageType::HI;
    texts.SetLanguage();
    game->Press("BtnGift");
    game->Wait(2);
    EXPECT_EQ(game->TextAt(row), expected());
    EXPECT_NE(expected(), Term(Locale::_d1_d2_d3, {"Daily", "Winner", prize.dDate}));
    texts.SetLanguage();
    EXPECT_EQ(game->TextAt("GiftBoxMsgText").value_or(""), "");
    EXPECT_EQ(game->Errors(), 0);
}

TEST_F(Leaderboards, APrizeWonAwayFromTheMenuWaitsForIt) {
    LaunchBeforeMidnight();
    Rate(40);
    game->Press("BtnSetting");
    CloseDay();
    EXPECT_EQ(game->Screen(), "SettingsScreen");
    EXPECT_EQ(LBConstants::IsLBWinnerDeclaredDuringGame.Get(), 1);
    game->Hit(Key::Back);
    WaitForThePrizeBox();
    EXPECT_EQ(LBConstants::IsLBWinnerDeclaredDuringGame.Get(), 0);
    EXPECT_EQ(game->Errors(), 0);
}

TEST_F(Leaderboards, APrizeWonDuringAMatchWaitsForTheMenu) {
    LaunchBeforeMidnight();
    Rate(40);
    for (const char* button : {"BtnComputerMode", "TglTwoPlayers", "BtnNext", "TglRed", "BtnPlay"})
        game->Press(button);
    ASSERT_EQ(game->Screen(), "GameState");
    CloseDay();
    EXPECT_EQ(game->Screen(), "GameState");
    EXPECT_THAT(game->FocusPath(), Not(HasSubstr("BtnOpen")));
    EXPECT_EQ(LBConstants::IsLBWinnerDeclaredDuringGame.Get(), 1);
    for (int press = 0; press < 240 && game->MatchState() != "EXIT"; ++press) {
        game->Hit(Key::Back);
        game->Wait(0.25);
    }
    ASSERT_EQ(game->MatchState(), "EXIT");
    game->Press("BtnYes");
    for (int press = 0; press < 20 && game->Screen() != "MainMenu"; ++press) {
        if (game->TextAt("BtnMenu")) game->Press("BtnMenu");
        game->Wait(1);
    }
    // The menu's advertisement after a match comes first.
    game->Wait(1);
    if (game->FocusPath().find("Interstitial") != std::string::npos)
        game->Press("Interstitial/Frame/BtnClose");
    WaitForThePrizeBox();
    EXPECT_EQ(LBConstants::IsLBWinnerDeclaredDuringGame.Get(), 0);
    EXPECT_EQ(game->Errors(), 0);
}

TEST_F(Leaderboards, TheHistorySurvivesARestartAndASilentServerGivesTheNoDataView) {
    LaunchBeforeMidnight();
    Rate(40);
    CloseDay();
    WaitForThePrizeBox();
    LeaveThePrizeForLater();
    Rival("Asha", 10);
    OpenBoard();
    game->Press("BtnWinnerHistory");
    game->Wait(2);
    EXPECT_THAT(game->TextAt("DailyPanel/Viewport/Content/0/Rows/1/Name").value_or(""), HasSubstr("Guest"));
    ExpectFitForTheSofa();

    game->Restart();
    game->ReachMainMenu();
    Wire().intercept = [](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (request.url.find("/lb/") == std::string::npos) return std::nullopt;
        return HttpResponse{500, ""};
    };
    game->Wait(2);
    OpenBoard();
    EXPECT_THAT(game->FocusPath(), HasSubstr("NoDataPopup/BtnOk"));
    game->Press("BtnOk");
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "MainMenu");
    const std::optional<LBSaveData> saved = LBConstants::ReadSavedData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->winnerData.dailyData.data.size(), 1);
}

// The notice that the board is empty can come while the board still slides in: its OK leaves the board
// when the screens have settled, and until then keeps the notice and its focus.
TEST_F(Leaderboards, AnEmptyBoardsNoticeConfirmedWhileTheBoardSlidesInStaysUntilItCanLeave) {
    LaunchOnline();
    Wire().intercept = [](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (request.url.find("/lb/") == std::string::npos) return std::nullopt;
        return HttpResponse{500, ""};
    };
    game->Focus("BtnLeaderBoard");
    game->Hit(Key::Select);
    ASSERT_TRUE(game->WaitUntil([this] { return game->FocusPath().ends_with("NoDataPopup/BtnOk"); }, 1));
    ASSERT_TRUE(Screens().isInTransition);
    game->Hit(Key::Select);
    game->Wait(0.5);
    EXPECT_EQ(game->Screen(), "LeaderBoardState");
    EXPECT_THAT(game->FocusPath(), HasSubstr("NoDataPopup/BtnOk"));
    game->Hit(Key::Select);
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "MainMenu");
}

// "Unchanged" is read as the list it comes with, except for prizes that the device holds already.
TEST_F(Leaderboards, UnchangedRepliesAreReadLikeFreshOnesUnlessSavedPrizesWait) {
    LaunchOnline();
    const auto prize = [](const char* id) {
        return fmt::format(R"({{"_id":"{}","eGameType":"LUDO","eRewardType":0,"nRank":1,"dDate":"2024-05-14",
                               "aItems":[{{"chips":500}}]}})",
                           id);
    };
    Answer("/lb/list", HttpResponse{304, Sealed(R"({"lb":[{"sName":"Asha","_id":"a","nScore":9}],
                                                    "self":{"nRank":"0","nScore":"0"}})")});
    OpenBoard();
    EXPECT_EQ(Row(0, "Name"), "Asha");

    LBConstants::Current().giftsWonData =
        *FromJson<LBGiftInfoData>(fmt::format(R"({{"data":[{},{}]}})", prize("saved1"), prize("saved2")));
    LBConstants::WriteSavedData();
    LBConstants::IsMeAsLBWinnerLudo.Set(1);
    Answer("/lb/", HttpResponse{304, Sealed(fmt::format(R"({{"data":[{}]}})", prize("sent")))});
    game->Press("BtnGift");
    game->Wait(1);
    const auto shown = [&](const char* id) {
        return game->TextAt(fmt::format("GiftWonScrollRect/Viewport/Content/{}/Text", id)).has_value();
    };
    EXPECT_TRUE(shown("saved1") && shown("saved2"));
    EXPECT_FALSE(shown("sent"));
    EXPECT_EQ(LBConstants::IsMeAsLBWinnerLudo.Get(), 0);

    // The box starts afresh on its next opening, and then the list that comes is taken.
    game->Hit(Key::Back);
    game->Wait(0.5);
    game->Press("BtnGift");
    game->Wait(1);
    EXPECT_TRUE(shown("sent"));
    EXPECT_FALSE(shown("saved1"));
    EXPECT_EQ(LBConstants::ReadSavedData()->giftsWonData.data.at(0).id, "sent");
    EXPECT_EQ(game->Errors(), 0);
}

// A prize list that cannot be read leaves nothing to show, also when the file holds prizes; an empty one
// leaves those of the file.
TEST_F(Leaderboards, AnUnreadablePrizeListShowsAnEmptyBoxAndAnEmptyOneKeepsTheSavedPrizes) {
    LaunchOnline();
    Rival("Asha", 10);
    const std::string saved =
        R"({"data":[{"_id":"saved1","eGameType":"LUDO","eRewardType":0,"nRank":1,"dDate":"2024-05-14",
                     "aItems":[{"chips":500}]}]})";
    const auto openBox = [&](const char* reply) {
        // As on a first opening, when the box does not start afresh.
        Root().leadeerboardToggler->isResetGiftData = false;
        LBConstants::Current().giftsWonData = *FromJson<LBGiftInfoData>(saved);
        LBConstants::WriteSavedData();
        Answer("/lb/reward", HttpResponse{200, Sealed(reply)});
        OpenBoard();
        game->Press("BtnGift");
        game->Wait(1);
    };
    const auto savedRowShows = [&] {
        return game->TextAt("GiftWonScrollRect/Viewport/Content/saved1/Text").has_value();
    };

    openBox(R"({"data":"none"})");
    EXPECT_FALSE(savedRowShows());
    EXPECT_EQ(game->TextAt("GiftBoxMsgText"), Term(Locale::You_have_not_received_any_gift));

    game->Hit(Key::Back);
    game->Wait(0.5);
    game->Hit(Key::Back);
    game->Wait(1);
    openBox(R"({"data":[]})");
    EXPECT_TRUE(savedRowShows());
    EXPECT_EQ(game->Errors(), 0);
}

// A file that cannot be read is left alone until the next save replaces it; the prize is still the
// server's to give, so the gift box finds it again. Each read of the broken file says so.
TEST_F(Leaderboards, ACorruptSavedFileIsReplacedByTheNextSave) {
    expectedErrors = 3;
    LaunchBeforeMidnight();
    Rate(40);
    Rival("Asha", 10);
    CloseDay();
    WaitForThePrizeBox();
    const std::filesystem::path file = PlayerPrefsPlus::GetPath(Profile()._id).value();
    const std::string broken = "not a saved file";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << broken;

    game->Restart();
    game->ReachMainMenu();
    game->Wait(1);
    EXPECT_TRUE(LBConstants::Current().giftsWonData.data.empty());
    EXPECT_EQ(std::filesystem::file_size(file), broken.size());
    Rival("Ben", 10);
    OpenBoard();
    game->Press("BtnGift");
    game->Wait(2);
    EXPECT_THAT(game->FocusPath(), HasSubstr("ClaimBtn"));
    const std::optional<LBSaveData> saved = LBConstants::ReadSavedData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->giftsWonData.data.size(), 1);
}

// After a logout the gift box and the winners start afresh, and another player's prizes stay in that
// player's own file.
TEST_F(Leaderboards, AfterALogoutTheNextPlayerSeesOnlyOwnPrizes) {
    LaunchBeforeMidnight();
    Rate(40);
    CloseDay();
    WaitForThePrizeBox();
    LeaveThePrizeForLater();
    const std::string first = Profile()._id;
    ASSERT_EQ(LBConstants::ReadSavedData()->giftsWonData.data.size(), 1);

    const StandIn::Account other = Server().accounts.Create("other-tv");
    Root().loginManager->OnFBLogOut();
    Answer("/auth/fb", {200,
                        JsonText({{"sName", "Asha"}, {"did", NetworkConstant::GetDeviceID()}}),
                        {{"Authorization", Server().accounts.IssueToken(other._id)}}});
    Profile().facebookId = "1234";
    Profile().fbAccessToken = "facebook-secret";
    Root().facebookManager->FBLoginSocketConnection();
    ASSERT_TRUE(game->WaitUntil([&] { return Profile()._id == other._id && IsConnected(); }, 10));
    Wire().intercept = nullptr;
    Root().TransitToGame(Games::LUDO);
    game->ReachMainMenu();
    Rival("Ben", 10);
    OpenBoard();
    game->Press("BtnGift");
    game->Wait(1);
    EXPECT_EQ(game->TextAt("GiftBoxMsgText"), Term(Locale::You_have_not_received_any_gift));
    game->Hit(Key::Back);
    game->Wait(0.5);
    game->Press("BtnWinnerHistory");
    game->Wait(1);
    EXPECT_THAT(game->TextAt("DailyPanel/Viewport/Content/0/Rows/1/Name").value_or(""), HasSubstr("Guest"));

    const PlayerPrefsPlus::Loaded<LBSaveData> firstFile = PlayerPrefsPlus::GetFile<LBSaveData>(first);
    ASSERT_TRUE(firstFile.object);
    EXPECT_EQ(firstFile.object->giftsWonData.data.size(), 1);
    EXPECT_TRUE(LBConstants::ReadSavedData()->giftsWonData.data.empty());
    EXPECT_EQ(game->Errors(), 0);
}

// In Snakes and Ladders the box opens over that game's menu and comes back to it; a prize left for later
// waits in that game's gift box, is claimed from its row, and the server's wallet is the one shown.
TEST_F(Leaderboards, ASnakesAndLaddersWinnerClaimsFromItsOwnGiftBox) {
    LaunchBeforeMidnight();
    game->Press("BtnSnl");
    ASSERT_EQ(Root().currGameType, Games::SNL);
    Server().leaderboards.AddRating(Profile()._id, StandIn::Game::Snakes, 40);
    CloseDay();
    WaitForThePrizeBox();
    ExpectFitForTheSofa();
    LeaveThePrizeForLater();
    EXPECT_EQ(Root().currGameType, Games::SNL);
    EXPECT_EQ(game->Screen(), "MainMenu");

    Server().leaderboards.AddRating(Profile()._id, StandIn::Game::Snakes, 5);
    game->Press("BtnLeaderBoard");
    game->Wait(2);
    game->Press("BtnGift");
    game->Wait(2);
    ASSERT_THAT(game->FocusPath(), HasSubstr("SnlCanvas"));
    game->Press("ClaimBtn");
    game->Press("BtnOpen");
    game->Wait(3.5);
    ClaimOption(0);
    EXPECT_EQ(Profile().nTotalChips, static_cast<std::uint64_t>(Account().nTotalChips));
    EXPECT_EQ(Server().database.Run("SELECT chosen FROM lb_prizes")[0][0], "0");
    EXPECT_EQ(game->Screen(), "LeaderBoardState");
    EXPECT_EQ(game->TextAt("GiftBoxMsgText"), Term(Locale::You_have_not_received_any_gift));
    game->Press("GiftClaimedPanelBtn");
    game->Wait(1);
    EXPECT_EQ(game->TextAt("GiftBoxMsgText").value_or(""), "");
    EXPECT_EQ(game->Errors(), 0);
}
// Each game's board lists the prizes of its own table, which the server pays its winners from.
TEST_F(Leaderboards, ThePrizeTablesAreThoseOfTheGameShown) {
    LaunchOnline();
    std::optional<LbRewards>& tables = GameData().staticGameData.lb_rewards;
    ASSERT_TRUE(tables && !tables->LUDO.daily.empty() && !tables->SNL.daily.empty());
    tables->LUDO.daily[0].items[0].chips = 1111;
    tables->SNL.daily[0].items[0].chips = 2222;
    Rate(40);
    Server().leaderboards.AddRating(Profile()._id, StandIn::Game::Snakes, 40);
    const auto firstPrize = [] {
        return Root()
            .leadeerboardToggler->lbmInstance()
            .Find("MainPanel/InfoPanel/Frame/Rewards/List/Viewport/Content/Daily/Ranks")
            .Child(0)
            .Find<Text>("Options/0/0/Value")
            .GetText();
    };
    game->Press("BtnLeaderBoard");
    game->Wait(2);
    game->Press("InfoBtn");
    EXPECT_EQ(firstPrize(), "1111");
    game->Hit(Key::Back);
    game->Wait(0.5);
    game->Hit(Key::Back);
    game->Wait(1);

    game->Press("BtnSnl");
    ASSERT_EQ(Root().currGameType, Games::SNL);
    game->Press("BtnLeaderBoard");
    game->Wait(2);
    game->Press("InfoBtn");
    EXPECT_EQ(firstPrize(), "2222");
    EXPECT_EQ(game->Errors(), 0);
}

// What the server names, a player, a prize or a picture, neither leaves its folder nor changes the address
// that it goes into.
TEST_F(Leaderboards, NamesFromTheServerStayInTheirFolderAndInTheirPlaceInAnAddress) {
    LaunchOnline();
    LeaderboardManager& board = Root().leadeerboardToggler->lbmInstance();
    Node& rules = board.Find("MainPanel/InfoPanel/Frame/Rules");
    rules.Get<LBRulesUIHandler>().SetRules(
        {{"A", "a", "../../brand/logo"}, {"B", "b", "nowhere"}, {"C", "c", ""}});
    Node& blocks = rules.Find<ScrollView>("List").Content();
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(blocks.Child(k).Find("Img").IsActive()) << k;

    const std::string own = Profile()._id;
    Profile()._id = "a/../../b?c=d";
    LeaderboardNetworkHandler prizes;
    prizes.GetLBGiftWonDataFromServer();
    prizes.GetLBGiftClaimedDataFromServer();
    Root().uiSocketHandler->EmitGetLBRewards();
    game->Wait(0.5);
    EXPECT_EQ(CountOf("/lb/reward"), 2);
    EXPECT_EQ(CountOf("/lb/reward/claimed"), 1);
    EXPECT_EQ(CountOf("/v1/reward/"), 1);
    for (const HttpRequest& request : Wire().requests) EXPECT_THAT(request.url, Not(HasSubstr("a/..")));
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder.Path()))
        EXPECT_THAT(file.path().string(), Not(HasSubstr("b?c"))) << file.path();
    Profile()._id = own;
    EXPECT_EQ(game->Errors(), 0);
}

// Prize lists may come twice, with more options than the panel has room for, or with values that make no
// sense. The back key keeps one handler, no option of an earlier prize stays to be claimed, the count of
// prizes that wait is that of the list, and the gift box rebuilds rows that name other prizes.
TEST_F(Leaderboards, PrizeListsInARowShowOnlyTheirOwnOptionsAndCountOnce) {
    LaunchOnline();
    const auto prize = [](const char* id, const char* items) {
        return fmt::format(R"({{"_id":"{}","eGameType":"LUDO","eRewardType":7,"nRank":9,"dDate":"2024-05-14",
                               "aItems":[{}]}})",
                           id, items);
    };
    const std::string wide = prize("wide", R"({"chips":1},{"gems":2},{"buddies":3},{"cash":"lots"})");
    const std::string single = prize("single", R"({"chips":500,"cash":"lots"})");
    const auto pushList = [&](const std::string& prizes) {
        Bus().onGetLbRewards(fmt::format(R"({{"data":[{}]}})", prizes));
        game->Wait(0.5);
    };
    const auto usable = [&](const std::string& path) {
        const Json controls = game->State()["controls"];
        return std::ranges::any_of(controls,
                                   [&](const Json& c) { return c.get<std::string>().ends_with(path); });
    };

    const int onTheMenu = BackKey().EscClickDelegateCount();
    pushList(wide);
    ASSERT_THAT(game->FocusPath(), HasSubstr("BtnOpen"));
    const int handlers = BackKey().EscClickDelegateCount();
    pushList(wide);
    EXPECT_EQ(BackKey().EscClickDelegateCount(), handlers);
    game->Press("BtnOpen");
    game->Wait(3.5);
    EXPECT_TRUE(usable("Options/2"));
    EXPECT_FALSE(usable("Options/3"));
    game->Hit(Key::Back);
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_EQ(LBConstants::GiftWonLocalDataCount.Get(), 1);

    pushList(single);
    game->Press("BtnOpen");
    game->Wait(3.5);
    EXPECT_TRUE(usable("Options/0"));
    EXPECT_FALSE(usable("Options/1")) << "an option of the earlier prize";
    EXPECT_EQ(game->TextAt("Options/0/Items/1/Value"), "lots");
    game->Hit(Key::Back);
    game->Wait(1);
    pushList(single);
    game->Press("BtnOpen");
    game->Wait(3.5);
    game->Hit(Key::Back);
    game->Wait(1);
    EXPECT_EQ(LBConstants::GiftWonLocalDataCount.Get(), 2) << "the same prize came twice";
    EXPECT_EQ(BackKey().EscClickDelegateCount(), onTheMenu);

    Rival("Asha", 10);
    OpenBoard();
    game->Press("BtnGift");
    game->Wait(2);
    const auto row = [&](const char* id) {
        return game->TextAt(fmt::format("GiftWonScrollRect/Viewport/Content/{}/Text", id));
    };
    EXPECT_EQ(row("wide"),
              Term(Locale::_d1_d2_d3, {Term(Locale::Daily), Term(Locale::Winner), "2024-05-14"}));
    EXPECT_TRUE(row("single"));
    game->Hit(Key::Back);
    game->Wait(0.5);
    Answer("/lb/reward", HttpResponse{200, Sealed(fmt::format(R"({{"data":[{},{}]}})",
                                                              prize("other", R"({"chips":1})"), single))});
    game->Press("BtnGift");
    game->Wait(2);
    EXPECT_TRUE(row("other"));
    EXPECT_FALSE(row("wide"));
    EXPECT_EQ(game->Errors(), 0);
}

}  // namespace
}  // namespace Tarvelo
