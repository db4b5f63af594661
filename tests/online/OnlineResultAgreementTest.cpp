/*
 * Checks that the client's result screen and the server arrive at the same chips, wins and
 * experience for a won table of two, both when the client books the result itself and when it
 * already holds the settled profile. No turn is played on the screen: the tests send the socket
 * requests themselves, and the fixture writes the table records that come back into GamePlayPrefs.
 * The order matters: join, wait for Running, set the board and the dice before the first turn,
 * answer that turn, wait for Finished, and only then show the result.
 */
#include "data/JsonHandler.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/table/TableInit.h"
#include "ludo/match/InGameUIManager.h"
#include "menus/tutorial/CoachMarks.h"
#include "net/socket/SocketEventReceiver.h"
#include "net/socket/SocketHandler.h"
#include "server/rules/LudoRules.h"
#include "shell/Shell.h"
#include "tests/support/LudoTable.h"
#include "tools/drive/EmbeddedNetwork.h"

namespace Tarvelo {
namespace {

using Ludo::Match;

// The result screen and the server book the same table apart from each other, and must agree.
class OnlineResultAgreement : public LudoTable {
protected:
    void SetUp() override {
        LaunchToMenu();
        // Both tutorial steps count as seen, so neither comes up during the match.
        TutorialInGameController::RegisterAsTutorialShown(TUT_INGAME_SCREENS::DiceRoll);
        TutorialInGameController::RegisterAsTutorialShown(TUT_INGAME_SCREENS::TokenPick);
        // The helpers below look up the server's account and table by the profile's id, so the
        // connection and the profile have to be there first.
        ASSERT_TRUE(game->WaitUntil([] { return Root().socketHandler->isConnected && Profile().isSynced; }));
        // In the socket protocol's place, which keeps the table's record.
        Root().socketHandler->socketEventReceiver->onTableInit.Add(this, [](const std::string& record) {
            JsonHandler::GetDataFromJson(record, GamePlayPrefs::GetTableInit());
        });
    }
    StandIn::Server& Server() const { return game->Embedded().Server(); }
    // Returned by value: an account kept in a variable is a snapshot that later bookings do not
    // change.
    StandIn::Account Account() const { return Server().accounts.Get(Profile()._id); }
    // Needs the player to be seated, so it is used only after a record has said Running.
    StandIn::Table& Table() const { return *Server().tables.TableOf(Profile()._id); }

    // A table of two at the 500 lobby, won by the local player with the first move.
    void WinATableOfTwo() {
        Server().accounts.Update(Profile()._id,
                                 [](StandIn::Account& account) { account.nTotalChips = 5000; });
        Start(GameMode::publicMP, {{}, {}});
        Root().socketHandler->CallEmit(
            "LUDO_public_room", {{"iLobbyId", 3}, {"iLobbyChips", 500}, {"iMaxPlayer", 2}, {"bUndo", 0}});
        ASSERT_TRUE(game->WaitUntil([] { return GamePlayPrefs::GetTableInit().eStatus == "Running"; }, 40));
        // The join request was sent directly, so the stake is taken from the client's wallet by
        // hand: 5000 less 500.
        Profile().nTotalChips = 4500;
        constexpr int kHome = StandIn::LudoRules::kHome;
        Table().board[0].tokens = {kHome, kHome, kHome, kHome - 1};
        // Must be set before turn 1 begins, because the record that opens the turn already carries
        // the thrown number.
        Server().referee.dice.script = {1};
        ASSERT_TRUE(game->WaitUntil([] { return GamePlayPrefs::GetTableInit().iTurnCounter == 1; }));
        const TableInit& table = GamePlayPrefs::GetTableInit();
        // The server is told the table, the turn and the pawn. L3 is the pawn one step from home,
        // and the 1 brings it in.
        Root().socketHandler->CallEmit(
            "userAction",
            {{"_tableId", table._id}, {"iTurnCounter", table.iTurnCounter}, {"iTokenId", "L3"}});
        ASSERT_TRUE(game->WaitUntil([] { return GamePlayPrefs::GetTableInit().eStatus == "Finished"; }));
    }
};

TEST_F(OnlineResultAgreement, TheWinnerOfTwoEndsWithTheServersWallet) {
    Server().accounts.Update(Profile()._id, [](StandIn::Account& account) { account.nTotalChips = 5000; });
    Start(GameMode::publicMP, {{}, {}});
    Root().socketHandler->CallEmit("LUDO_public_room",
                                   {{"iLobbyId", 3}, {"iLobbyChips", 500}, {"iMaxPlayer", 2}, {"bUndo", 0}});
    ASSERT_TRUE(game->WaitUntil([] { return GamePlayPrefs::GetTableInit().eStatus == "Running"; }, 40));
    // The table runs but no turn has begun, which leaves the moment to arrange the board and the
    // dice.
    EXPECT_EQ(GamePlayPrefs::GetTableInit().iTurnCounter, 0u);
    EXPECT_EQ(Account().nTotalChips, 4500);
    // As the waiting room shows it.
    Profile().nTotalChips = 4500;
    const std::uint32_t wins = Profile().LMW;
    // The experience on the result screen is checked later against the server's gain since this
    // snapshot.
    const StandIn::Account before = Account();

    constexpr int kHome = StandIn::LudoRules::kHome;
    Table().board[0].tokens = {kHome, kHome, kHome, kHome - 1};
    Server().referee.dice.script = {1};
    ASSERT_TRUE(game->WaitUntil([] { return GamePlayPrefs::GetTableInit().iTurnCounter == 1; }));
    ASSERT_EQ(GamePlayPrefs::GetTableInit().iDiceValue, 1);
    ASSERT_EQ(GamePlayPrefs::GetTableInit().GetCurrPlayer()->_userId, Profile()._id);
    const TableInit& table = GamePlayPrefs::GetTableInit();
    Root().socketHandler->CallEmit(
        "userAction", {{"_tableId", table._id}, {"iTurnCounter", table.iTurnCounter}, {"iTokenId", "L3"}});
    ASSERT_TRUE(game->WaitUntil([] { return GamePlayPrefs::GetTableInit().eStatus == "Finished"; }));

    Match().inGameUIManager->ShowResultScreen(Match().activeUsers);
    game->Wait(1);
    // The client adds the prize of 950 to its 4500; the server reaches the same 5450 by its own
    // booking.
    EXPECT_EQ(Profile().nTotalChips, 5450u);
    EXPECT_EQ(Account().nTotalChips, 5450);
    EXPECT_EQ(Profile().LMW, wins + 1);
    EXPECT_EQ(Account().LMW, before.LMW + 1);
    EXPECT_EQ(game->TextAt("Stats/XPStat/Stat/DataText"), std::to_string(Account().nExp - before.nExp));
}

// The server's profile, taken between the end of the table and its result screen (as after a restart),
// holds the payout, the win and the experience already; the screen books none of them a second time.
TEST_F(OnlineResultAgreement, AResultThatCameWithTheServersProfileIsNotBookedAgain) {
    // A failed ASSERT in the helper only returns from the helper, so this wrapper is what stops
    // the test as well.
    ASSERT_NO_FATAL_FAILURE(WinATableOfTwo());
    PlayerDataHandler::Send4in1Request();
    ASSERT_TRUE(game->WaitUntil([] { return Profile().isSynced; }));
    // The profile names this table as its last game, so the result is known to be settled in it
    // before the screen opens.
    ASSERT_EQ(Profile().lastGameData()._tableId, GamePlayPrefs::GetTableInit()._id);
    const StandIn::Account settled = Account();
    ASSERT_EQ(settled.nTotalChips, 5450);

    Match().inGameUIManager->ShowResultScreen(Match().activeUsers);
    game->Wait(1);
    // Booking the prize again would show 6400 here.
    EXPECT_EQ(Profile().nTotalChips, 5450u);
    EXPECT_EQ(Profile().LMW, settled.LMW);
    EXPECT_EQ(static_cast<int>(Profile().nExp), settled.nExp);
    EXPECT_EQ(Account().nTotalChips, 5450);
}

}  // namespace
}  // namespace Tarvelo
