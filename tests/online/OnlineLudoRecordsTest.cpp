#include "ludo/pawn/PawnMovement.h"
#include "tests/support/OnlineLudo.h"

namespace Tarvelo {
namespace {

using Ludo::Match;
using StandIn::TableStatus;

// The record `last` as the server finishes its table with: one side has won with all its pawns home, the
// other has lost.
Json FinishingRecord(const std::string& last, bool isOwnWin) {
    Json record = Json::parse(last);
    record["bNewTurnStart"] = false;
    record["eStatus"] = "Finished";
    for (Json& player : record["aPlayers"]) {
        const bool hasWon = (player["_userId"] == Profile()._id) == isOwnWin;
        player["eStatus"] = hasWon ? "Won" : "Lost";
        player["iWonRank"] = hasWon ? "1" : "2";
        if (hasWon) player["aTokens"] = {{"L0", "56"}, {"L1", "56"}, {"L2", "56"}, {"L3", "56"}};
    }
    return record;
}

TEST_F(OnlineLudo, AReconnectAsksForTheTableEveryFifteenSecondsUntilARecordComes) {
    StartTable(false, {});
    ASSERT_TRUE(AwaitOwnRoll());
    // The server hears both requests and answers neither; the turn's deadline brings the next record.
    std::map<std::string, int> heard;
    for (const char* event : {"assignSocket", "tableInit"})
        Server().sockets.On(event, [&heard, event](const StandIn::SocketEvent&) { ++heard[event]; });
    Match().requestHandler->OnSocketConnected();
    game->Wait(0.5);
    EXPECT_EQ(heard["assignSocket"], 1);
    game->Wait(14);
    EXPECT_EQ(heard["tableInit"], 0) << "none in the first 15 seconds";
    game->Wait(1);
    EXPECT_EQ(heard["tableInit"], 1);
    ASSERT_TRUE(game->WaitUntil([] { return !Ludo::Match().requestHandler->isGameReconnected; }, 10));
    game->Wait(20);
    EXPECT_EQ(heard["tableInit"], 1) << "the record that came ended the asking";
}

TEST_F(OnlineLudo, OtherTablesAndOlderTurnsAreDroppedAndARetryListensOnce) {
    StartTable(false, {6, 3});
    ASSERT_TRUE(AwaitOwnRoll());
    const int listeners = Bus().onTableInit.Count();
    Match().requestHandler->GameInit(std::nullopt);
    Match().requestHandler->GameInit(std::nullopt);
    EXPECT_EQ(Bus().onTableInit.Count(), listeners);

    TableInit& stored = GamePlayPrefs::GetTableInit();
    const std::string kept = ToJson(stored);
    const std::string record = lastRecord;
    Json other = Json::parse(record);
    other["_id"] = "another-table";
    other["vPrivateCode"] = "01234567";
    Bus().onTableInit(JsonText(other));
    Json older = Json::parse(record);
    older["iTurnCounter"] = stored.iTurnCounter - 1;
    older["vPrivateCode"] = "01234567";
    Bus().onTableInit(JsonText(older));
    Bus().onLeave(R"({"_userId":"nobody"})");
    EXPECT_EQ(ToJson(stored), kept);
    EXPECT_FALSE(Match().users[2]->left);

    // The same counter is taken, and a text without the flag starts no turn.
    Json again = Json::parse(record);
    again["bNewTurnStart"] = false;
    again["sOwnerName"] = "changed";
    const std::shared_ptr<TurnData> step = Match().requestHandler->turnData;
    Bus().onTableInit(JsonText(again));
    EXPECT_EQ(stored.sOwnerName, "changed");
    EXPECT_EQ(Match().requestHandler->turnData, step);
}

TEST_F(OnlineLudo, TheThrowAndThePickGoOutOnceATurnAndAReportOutlivesTheRecord) {
    StartTable(false, {6, 3});
    ASSERT_TRUE(AwaitOwnRoll());
    GamePlayPrefs::GetTableInit().aPlayers.back().isPlayerReported = true;
    const std::uint32_t counter = GamePlayPrefs::GetTableInit().iTurnCounter;
    game->Hit(Key::Select);
    ASSERT_TRUE(game->WaitUntil([this] { return Live()->turn.phase != StandIn::Turn::Phase::Rolling; }, 3));
    expectedErrors = 2;
    Match().requestHandler->EmitThrowDice();
    ASSERT_TRUE(
        game->WaitUntil([] { return Ludo::Match().users[0]->userPawn[0]->pawnAction->IsPickable(); }, 5));
    game->Focus(Match().users[0]->userPawn[0]->pawnAction->GetButton());
    game->Hit(Key::Select);
    Match().requestHandler->EmitUserAction(1);
    ASSERT_TRUE(
        game->WaitUntil([counter] { return GamePlayPrefs::GetTableInit().iTurnCounter > counter; }, 5));
    EXPECT_EQ(Live()->board[0].tokens[0], 0) << "the pick that went out";
    EXPECT_EQ(Live()->board[0].tokens[1], -1) << "the one that was refused";
    EXPECT_TRUE(GamePlayPrefs::GetTableInit().aPlayers.back().isPlayerReported);
    EXPECT_FALSE(GamePlayPrefs::GetTableInit().aPlayers.front().isPlayerReported);
}

// A press on the dice that comes after the server has played the idle player's turn throws nothing more.
TEST_F(OnlineLudo, ThePlayersDiceWaitsNoMoreOnceTheServerHasPlayedTheTurn) {
    StartTable(false, {3, 3, 3, 3});
    ASSERT_TRUE(AwaitOwnRoll());
    const auto counter = GamePlayPrefs::GetTableInit().iTurnCounter;
    ASSERT_TRUE(AwaitServerMoveIn(counter, 60));
    EXPECT_FALSE(Match().users[0]->diceHandler->AwaitsRoll());
    EXPECT_THAT(game->FocusPath(), testing::Not(testing::EndsWith("BtnDice")));
    game->Hit(Key::Select);
    game->Wait(0.5);
    EXPECT_EQ(game->Errors(), 0);
}

// A throw just before the deadline: the server plays the turn while the dice still tumbles, and the dice that
// lands after offers no pawn for the turn that is over, nor sends a pick for it.
TEST_F(OnlineLudo, ADiceThatLandsAfterTheServerHasPlayedTheTurnOffersNoPawn) {
    StartTable(false, {6, 3});
    ASSERT_TRUE(AwaitOwnRoll());
    const auto counter = GamePlayPrefs::GetTableInit().iTurnCounter;
    const DateTime late = Live()->turn.deadline - FromSeconds(0.1f);
    ASSERT_TRUE(game->WaitUntil([&] { return Server().clock.UtcNow() >= late; }, 60));
    ASSERT_TRUE(Match().users[0]->diceHandler->AwaitsRoll());
    game->Hit(Key::Select);
    ASSERT_TRUE(AwaitServerMoveIn(counter, 5));
    ASSERT_TRUE(game->WaitUntil(
        [] { return Match().users[0]->diceHandler->currDiceState == DiceHandler::DiceState::idle; }, 5));
    ASSERT_EQ(GamePlayPrefs::GetTableInit().iTurnCounter, counter) << "the turn is still shown";
    for (const Pawn* pawn : Match().users[0]->userPawn) EXPECT_FALSE(pawn->pawnAction->IsPickable());
    game->Hit(Key::Select);
    game->Wait(1);
    EXPECT_EQ(game->Errors(), 0);
}

// A record that still runs the table but has the local player out ends the match for that player, once:
// the table is no longer the running one, so its later texts are dropped.
TEST_F(OnlineLudo, ARunningTableThatHasThePlayerOutShowsTheResultOnce) {
    StartTable(false, {6, 3});
    ASSERT_TRUE(AwaitOwnRoll());
    Json record = HearThePlayerPutOut();
    EXPECT_EQ(game->MatchState(), "RESULT_OMP");
    EXPECT_EQ(GamePlayPrefs::RunningGameTableId.Get(), "");
    EXPECT_TRUE(Match().requestHandler->ResultShown);

    record["iTurnCounter"] = GamePlayPrefs::GetTableInit().iTurnCounter + 1;
    record["sOwnerName"] = "later";
    Bus().onTableInit(JsonText(record));
    EXPECT_NE(GamePlayPrefs::GetTableInit().sOwnerName, "later") << "dropped";
}

// The record that finishes the table can come while the winning move is still walking on this screen, or
// after a cut connection lost that move: either way the board ends as the server's.
TEST_F(OnlineLudo, TheFinishingRecordLaysTheServersBoard) {
    StartTable(false, {6, 3});
    ASSERT_TRUE(AwaitOwnRoll());
    isComparing = false;
    Bus().onTableInit(JsonText(FinishingRecord(lastRecord, false)));
    game->Wait(0.5);
    EXPECT_EQ(game->MatchState(), "RESULT_OMP");
    for (int token = 0; token < 4; ++token)
        EXPECT_EQ(Match().users[2]->userPawn[token]->currCell, 56) << "token " << token;
}

// The finishing record can also come while the winning pawn still walks home: the walk would not land any
// more, and the board still ends with that pawn home.
TEST_F(OnlineLudo, AWinningPawnThatStillWalksWhenTheTableFinishesEndsHome) {
    constexpr int kHome = StandIn::LudoRules::kHome;
    StartTable(false, {1});
    isComparing = false;
    Live()->board[0].tokens = {kHome, kHome, kHome, kHome - 1};
    // The turn starts again from a record that has the board so.
    Json board = Json::parse(lastRecord);
    for (Json& player : board["aPlayers"]) {
        if (player["_userId"] == Profile()._id)
            player["aTokens"] = {{"L0", "56"}, {"L1", "56"}, {"L2", "56"}, {"L3", "55"}};
    }
    Bus().onTableInit(JsonText(board));
    ASSERT_TRUE(AwaitOwnRoll());
    game->Hit(Key::Select);
    // The only pawn that can move goes by itself.
    Pawn& last = *Match().users[0]->userPawn[3];
    ASSERT_TRUE(game->WaitUntil([&] { return last.pawnMovement->IsMoving(); }, 5));
    Bus().onTableInit(JsonText(FinishingRecord(lastRecord, true)));
    game->Wait(2);
    EXPECT_EQ(game->MatchState(), "RESULT_OMP");
    for (const Pawn* pawn : Match().users[0]->userPawn) EXPECT_EQ(pawn->currCell, kHome) << pawn->pawnId;
}

TEST_F(OnlineLudo, ACutConnectionComesBackToTheServersBoard) {
    StartTable(false, {});
    ASSERT_TRUE(game->WaitUntil([] { return GamePlayPrefs::GetTableInit().iTurnCounter >= 6; }, 120));
    Wire().SetReachable(false);
    game->Wait(10);
    EXPECT_TRUE(Match().Find("InGameUIManager/DisconnectPanel").IsActive());
    Wire().SetReachable(true);
    ASSERT_TRUE(game->WaitUntil([] { return IsConnected(); }, 30));
    ASSERT_TRUE(game->WaitUntil([] { return !Ludo::Match().requestHandler->isGameReconnected; }, 5))
        << "the answer to assignSocket comes at once";
    Ludo::Play(*game, 3);
    EXPECT_EQ(game->MatchState(), "RESULT_OMP");
    EXPECT_THAT(mismatches, testing::IsEmpty());
}

}  // namespace
}  // namespace Tarvelo
