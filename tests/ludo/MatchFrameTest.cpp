/*
 * Plays short matches on the LudoTable fixture and checks what surrounds the moves: which seat is
 * lit, what a logout, a reset or the Back key does, how long online turns last and when the banner
 * may show. A test starts a match, drives it through the game object or calls the match directly,
 * then reads the scene or the match state. The lighting of a turn changes over two frames, so Step
 * comes before the old seat is expected to be dark.
 */
#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/static/GameDataHandler.h"
#include "data/table/TableInit.h"
#include "ludo/popups/InGamePopupsManager.h"
#include "ludo/turn/SeatPanel.h"
#include "net/socket/SocketEventReceiver.h"
#include "shell/Shell.h"
#include "tests/support/LudoTable.h"

namespace Tarvelo {
namespace {

using Ludo::Match;
using enum GameMode;
using MatchFrame = LudoTable;

// Reads the highlight nodes themselves rather than whose turn it is, so a wrong repaint shows. The
// names come in child order, and an empty list means that no base glows.
std::vector<std::string> Glowing() {
    std::vector<std::string> seats;
    for (const Node* glow : Match().Find("GamePlay/HighlightBase").Children()) {
        if (glow->IsLive()) seats.push_back(glow->Name());
    }
    return seats;
}

TEST_F(MatchFrame, TheBaseOfTheSeatOnTurnAloneGlows) {
    Start(local, {{}, {}, {}});
    EXPECT_EQ(Glowing(), std::vector<std::string>{"0"});
    Roll(6);
    Pick(0, 0);
    Settle();
    EXPECT_EQ(SeatOnTurn(), 0) << "a six rolls again";
    EXPECT_EQ(Glowing(), std::vector<std::string>{"0"});
    // Only pawn 0 is out of the base, so a 2 leaves nothing to choose and the move needs no Pick.
    Roll(2);
    Settle();
    // Without this frame the base of seat 0 would still glow beside that of seat 1.
    game->Step();
    EXPECT_EQ(Glowing(), std::vector<std::string>{"1"});
}

// The seat that the turn leaves goes dark a frame after the next one lights up, so that no one frame
// repaints both cards and both bases; a turn that comes back meanwhile keeps it lit.
TEST_F(MatchFrame, AChangeOfTurnPutsOutTheLastSeatAFrameAfterItLightsTheNext) {
    Start(local, {{}, {}, {}});
    // Asks the seat panels, which carry their own flag beside the bases that Glowing reads. Users
    // without a panel are passed over.
    const auto lit = [] {
        std::vector<int> seats;
        for (const auto& user : Match().users) {
            if (user->panel && user->panel->GetNode().Config("isOnTurn", false)) seats.push_back(user->id);
        }
        return seats;
    };
    ASSERT_EQ(lit(), std::vector<int>{0});
    User::OnUserTurn(1);
    EXPECT_EQ(lit(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Glowing(), (std::vector<std::string>{"0", "1"}));
    game->Step();
    EXPECT_EQ(lit(), std::vector<int>{1});
    EXPECT_EQ(Glowing(), std::vector<std::string>{"1"});

    // Seat 1 loses the turn and gets it back within one frame: its pending switch-off must lapse,
    // while seat 2 goes dark.
    User::OnUserTurn(2);
    User::OnUserTurn(1);
    game->Step();
    EXPECT_EQ(lit(), std::vector<int>{1});
    EXPECT_EQ(Glowing(), std::vector<std::string>{"1"});
}

TEST_F(MatchFrame, ALogoutEndsAMatchAgainstTheComputerButNotALocalOne) {
    for (const auto& [mode, state] : {std::pair{local, "PLAY"}, {computer, "NONE"}}) {
        Start(mode, {{}, {}});
        Bus().onAutoLogout(R"({"reason":"multiple_login"})");
        game->Wait(0.5);
        EXPECT_EQ(game->MatchState(), state) << static_cast<int>(mode);
    }
}

TEST_F(MatchFrame, OnlineTablesTakeTheirTurnTimeAndALostOneKeepsItsId) {
    TurnTimerData& seconds = Root().gameDataHandler->staticGameData.turn_timers;
    // The three times differ, so a table that read a neighbouring field would fail.
    seconds.pvt_4p = 31;
    seconds.pub_cl = 32;
    seconds.pub_pl = 33;
    for (const auto& [mode, table, time] : {std::tuple{privateMP, GameTypeOMP::POPULAR, 31.f},
                                            {publicMP, GameTypeOMP::CLASSIC, 32.f},
                                            {publicMP, GameTypeOMP::POPULAR, 33.f}}) {
        APIInGameData match = Describe(mode, {{}, {}, {}, {}});
        match.gameTypeOMP = table;
        Start(match);
        EXPECT_EQ(Match().turnHandler->maxTurnTimer, time);
    }

    for (const bool isLost : {true, false}) {
        GamePlayPrefs::RunningGameTableId.Set("table-7");
        GamePlayPrefs::Run().isConnectionLost = isLost;
        // A reset forgets the running table, except after a lost connection, when the id is still
        // there afterwards.
        Match().Reset();
        EXPECT_EQ(GamePlayPrefs::RunningGameTableId.Get(), isLost ? "table-7" : "");
    }
    GamePlayPrefs::Run().isConnectionLost = false;
}

TEST_F(MatchFrame, BackAfterWinningOnlineShowsTheResultInsteadOfTheQuitPopup) {
    Start(privateMP, {{}, {}});
    Match().popupsManager->ShowLoading({}, false);
    game->Hit(Key::Back);
    EXPECT_EQ(game->MatchState(), "EXIT");
    game->Hit(Key::Back);
    EXPECT_EQ(game->MatchState(), "PLAY");

    // Once the table lists the player's own id as a winner, the same key leads to the result.
    TableInitPlayerData& me = GamePlayPrefs::GetTableInit().aPlayers.emplace_back();
    me._userId = Profile()._id;
    me.eStatus = "Won";
    game->Hit(Key::Back);
    EXPECT_EQ(game->MatchState(), "RESULT_OMP");
}

TEST_F(MatchFrame, TheBannerShowsOnlyAgainstTheComputerAndWithFourOnlyOnATallScreen) {
    // The stage is a landscape television.
    EXPECT_TRUE(InGameController::CanShowBanner(computer, 2));
    EXPECT_FALSE(InGameController::CanShowBanner(computer, 4));
    EXPECT_FALSE(InGameController::CanShowBanner(local, 2));
    EXPECT_FALSE(InGameController::CanShowBanner(publicMP, 2));
}

}  // namespace
}  // namespace Tarvelo
