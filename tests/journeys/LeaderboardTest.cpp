#include "leaderboard/PrizePushes.h"
#include "tests/support/Leaderboards.h"

namespace Tarvelo {
namespace {

using testing::HasSubstr;
using testing::Not;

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
    OpenBoardWithRival(50);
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
    OpenBoardWithRival(10);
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
    OpenBoardWithRival(10);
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

TEST_F(Leaderboards, TheHistorySurvivesARestartAndASilentServerGivesTheNoDataView) {
    WinTheDay();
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

// On a day when nobody has scored yet, the empty board's note leaves the tabs, Prize Won and Winner in
// reach of the remote: yesterday's prize and winner are still to be seen.
TEST_F(Leaderboards, AnEmptyDayLeavesThePrizeAndTheWinnersInReach) {
    WinTheDay();
    LeaveThePrizeForLater();
    OpenBoard();
    ASSERT_THAT(game->FocusPath(), HasSubstr("NoDataPopup/BtnOk"));
    ExpectFitForTheSofa();
    game->Focus("NoDataPopup/BtnOk");
    game->Hit(Key::Up);
    EXPECT_THAT(game->FocusPath(), testing::EndsWith("Tabs/BtnDaily"));
    game->Focus("NoDataPopup/BtnOk");
    game->Hit(Key::Down);
    EXPECT_THAT(game->FocusPath(), testing::EndsWith("Buttons/BtnGift"));
    game->Press("BtnWinnerHistory");
    game->Wait(1);
    EXPECT_THAT(game->TextAt("DailyPanel/Viewport/Content/0/Rows/1/Name").value_or(""), HasSubstr("Guest"));
    game->Hit(Key::Back);
    game->Wait(0.5);
    game->Press("BtnGift");
    game->Wait(1);
    EXPECT_TRUE(Root().leadeerboardToggler->lbmInstance().Find("MainPanel/GiftBox").IsLive());
    game->Hit(Key::Back);
    game->Wait(0.5);
    game->Press("BtnWeekly");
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
    Root().prizePushes->EmitGetLBRewards();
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

}  // namespace
}  // namespace Tarvelo
