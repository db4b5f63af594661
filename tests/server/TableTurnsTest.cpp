/*
 * Plays single turns at a table and checks what a roll, a move, an undo or a missed deadline does.
 * Clients a and b sit down, the test places their tokens on the live board and scripts the dice,
 * then sends events and waits for the next table record. What the players see is read from the
 * records and events that reach them, what they own from the stored accounts. Scripted dice are
 * used up in order, so an added roll shifts the ones after it.
 */
#include "tests/support/ServerTables.h"

namespace Tarvelo::StandIn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

TEST_F(TablesTest, AnUndoReplacesTheRollAndIsChargedOnce) {
    Sit("LUDO", Lobby(3, 500, 2, 1), 2);
    // Both tokens stand out of the yard, so that low rolls can move them.
    Live().board[0].tokens[0] = Live().board[1].tokens[0] = 1;
    Change(b, [](Account& account) { account.nTotalGems = 1; });
    Script({4, 2, 3, 5, 1, 3});
    AwaitRecord(a);
    // In a lobby with undo the record carries two dice as two digits: 4 is the roll and 2 the one
    // that an undo would bring. After the undo both digits show 2.
    EXPECT_EQ(Seen(a).iDiceValue, 42);
    Send(a, "throwDice", {{"bUndoAction", 1}});
    EXPECT_EQ(Last(b, "throwDice")["iDiceValue"], 2);
    Send(a, "assignSocket");
    EXPECT_EQ(Seen(a).iDiceValue, 22);
    // The move repeats the undo flag, but the gems fall from 25 to 23 just once. The token walks 1
    // + 2 = 3.
    Send(a, "userAction", {{"bUndoAction", 1}, {"iTokenId", "L0"}});
    AwaitRecord(a);
    EXPECT_EQ(Seen(b).aPlayers[0].aTokens.L0, 3);
    EXPECT_EQ(Seen(b).aPlayers[0].nTotalGems, 23);

    Forget();
    // One gem does not pay for an undo, so nothing is sent to the other player.
    Send(b, "throwDice", {{"bUndoAction", 1}});
    EXPECT_THAT(a.probe->history, IsEmpty());
    Pick(b, 0);
    AwaitRecord(a);
    // Here the undo comes with the move itself, without a throw before it: the 3 replaces the 1.
    // It costs three gems, 23 - 3 = 20, one more than the first.
    Send(a, "userAction", {{"bUndoAction", 1}, {"iTokenId", "L0"}});
    EXPECT_EQ(Last(b, "throwDice")["iDiceValue"], 3);
    EXPECT_EQ(Stored(a).nTotalGems, 20);
    EXPECT_EQ(Stored(b).nTotalGems, 1);
}

TEST_F(TablesTest, WhatIsOutOfTurnOrAgainstTheRulesChangesNothing) {
    Sit("LUDO", Lobby(3, 500), 2);
    Live().board[0].tokens = {0, kYard, kHome - 2, kHome};
    Script({3, 6});
    // Sent before the first turn has begun; the count of zero below shows that it had no effect.
    Send(a, "throwDice");
    AwaitRecord(a);
    const std::string id = Seen(a)._id;
    // With a 3 rolled, L1 cannot leave the yard, L2 is two cells from home and would overshoot,
    // and L4 does not exist. The other rows have the wrong player, game, turn or table, or an undo
    // in a lobby without one.
    const std::tuple<Client*, const char*, Json> refused[] = {
        {&b, "throwDice", Json::object()},          {&c, "throwDice", Json::object()},
        {&c, "tableInit", Json::object()},          {&c, "leave", Json::object()},
        {&a, "throwDiceSNL", Json::object()},       {&a, "throwDice", {{"iTurnCounter", 2}}},
        {&a, "throwDice", {{"_tableId", "other"}}}, {&a, "throwDice", {{"bUndoAction", 1}}},
        {&a, "userAction", {{"iTokenId", "L1"}}},   {&a, "userAction", {{"iTokenId", "L2"}}},
        {&a, "userAction", {{"iTokenId", "L4"}}}};
    EXPECT_EQ(b.probe->Count("throwDice"), 0);
    Forget();
    for (auto [client, event, payload] : refused) {
        // emplace leaves a key that is there already, so the rows that bring their own table id or
        // turn counter keep their wrong value.
        payload.emplace("_tableId", id);
        payload.emplace("iTurnCounter", 1);
        Emit(*client, event, payload);
        EXPECT_THAT(b.probe->history, IsEmpty()) << event << payload;
    }
    EXPECT_THAT(c.probe->history, IsEmpty());

    // Each event is sent twice, yet the other player hears of one throw and one move: 0 + 3 = 3.
    for (int twice = 0; twice < 2; ++twice) Send(a, "throwDice");
    for (int twice = 0; twice < 2; ++twice) Pick(a, 0);
    AwaitRecord(b);
    EXPECT_THAT(b.probe->history, ElementsAre("throwDice", "userAction", "tableInit"));
    EXPECT_EQ(Seen(b).aPlayers[0].aTokens.L0, 3);
}

TEST_F(TablesTest, TheRollAfterTwoSixesIsNeverASixAndATurnWithoutAMovePasses) {
    Sit("LUDO", Lobby(3, 500), 2);
    Script({6, 6, 6, 2});
    AwaitRecord(a);
    for (int roll = 0; roll < 3; ++roll) {
        EXPECT_EQ(Seen(a).iCurrentTurnId, 1);
        // The script has a third 6, which the rules must replace. Each six gives another turn, so
        // a stays on turn all three times.
        EXPECT_EQ(Seen(a).iDiceValue == 6, roll < 2);
        Pick(a, 0);
        // The second six walks six cells.
        EXPECT_GT(AwaitRecord(a), roll == 1 ? 2.1 : 0.8);
    }
    // None of b's tokens can move, so the turn passes at once instead of waiting for the deadline.
    // Turns 1 to 3 were a's, 4 was b's, and 5 is a's again.
    Send(b, "throwDice");
    EXPECT_LT(AwaitRecord(a), 2);
    EXPECT_EQ(Seen(a).iCurrentTurnId, 1);
    EXPECT_EQ(Seen(a).iTurnCounter, 5u);
}

TEST_F(TablesTest, TheServerMovesAtTheDeadlineAndTheSixthMissIsOut) {
    Sit("LUDO", Lobby(3, 500), 2);
    Live().board[0].tokens[0] = 0;
    Script(std::deque(12, 2));
    AwaitRecord(a);
    for (int miss = 1; miss <= 5; ++miss) {
        Forget();
        // The turn's twenty seconds and the time for the server's own move.
        EXPECT_NEAR(AwaitRecord(b), 21.5, 0.5);
        EXPECT_THAT(b.probe->history, ElementsAre("userAction", "tableInit"));
        EXPECT_EQ(Last(b, "userAction")["bAutoStatus"], 1);
        EXPECT_EQ(Seen(b).aPlayers[0].iMissTurn, miss);
        EXPECT_EQ(Seen(b).aPlayers[0].bAutoStatus, 1);
        EXPECT_EQ(Seen(b).aPlayers[0].aTokens.L0, 2 * miss);

        // Taking over again ends the automatic play but does not wipe the misses, which go on from
        // 1 to 5. The other player learns of it from the next record, not by an event.
        Send(a, "changeAutoStatus");
        EXPECT_EQ(a.probe->lastArguments["changeAutoStatus"][0]["bAutoStatus"], 0);
        EXPECT_EQ(b.probe->Count("changeAutoStatus"), 0);
        Send(b, "throwDice");
        AwaitRecord(b);
        EXPECT_EQ(Seen(b).aPlayers[0].bAutoStatus, 0);
    }
    AwaitRecord(a);
    EXPECT_THAT(Standings(Seen(a)), ElementsAre("AutoExit0", "Won1"));
    EXPECT_THAT(Gains(), ElementsAre(-500, 450, 0, 0));
}

TEST_F(TablesTest, SnakesAndLaddersWarpsWaitsForALateRollAndResumes) {
    Sit("SNL", Lobby(2, 250), 2);
    const Json map = Json::parse(ReadAsset("data/SNL/Maps.json"))["maps"][Seen(a).iBoardNumber];
    const Json ladder = map["warps"].front();
    // One cell before the ladder's foot, so that the scripted 1 leads onto it and up to its end.
    Live().board[0].tokens[0] = ladder["startBoxId"].get<int>() - 1;
    Script({1, 1, 2});
    AwaitRecord(a);
    // Sixteen of the turn's twenty seconds: late, but still the player's own roll and no miss.
    Wait(16);
    Send(a, "throwDiceSNL");
    EXPECT_EQ(Last(b, "throwDiceSNL")["iDiceValue"], 1);
    AwaitRecord(a);
    EXPECT_EQ(Seen(b).aPlayers[0].aTokens.L0, ladder["endBoxId"]);
    EXPECT_EQ(Seen(b).aPlayers[0].iMissTurn, 0);

    const Json table{{"_tableId", Seen(b)._id}};
    Reconnect(b);
    EXPECT_FALSE(Last(b, "userData").contains("nTotalChips"));
    Emit(b, "checkRunningGame", table);
    EXPECT_EQ(Last(b, "checkRunningGame")["status"], "200");
    EXPECT_EQ(Last(b, "checkRunningGame")["eGameType"], "SNL");
    Emit(b, "tableInit", table);
    EXPECT_NEAR(AwaitRecord(b), 5, 0.3);
    // The record that greets the returning player starts turn 2, the one right after a's first, so
    // the reconnection has used up no turn.
    EXPECT_TRUE(Seen(b).bNewTurnStart);
    EXPECT_EQ(Seen(b).iTurnCounter, 2u);

    // Now b lets the turn run out and the server rolls the scripted 1. Then a rolls 2 from 98 and
    // wins: 500 staked, less 5 percent, is 475, a gain of 225.
    Live().board[0].tokens[0] = 98;
    AwaitRecord(b);
    EXPECT_EQ(Seen(b).aPlayers[1].iMissTurn, 1);
    EXPECT_EQ(Seen(b).aPlayers[1].aTokens.L0, 1);
    Send(a, "throwDiceSNL");
    AwaitRecord(b);
    EXPECT_THAT(Gains(), ElementsAre(225, -250, 0, 0));
    const Account winner = Stored(a);
    EXPECT_THAT((std::array{winner.SMW, winner.nLadderClimbed, winner.nSNLRatings}), ElementsAre(1, 1, 9));
    Emit(b, "checkRunningGame", table);
    EXPECT_EQ(Last(b, "checkRunningGame")["status"], "404");
}

}  // namespace
}  // namespace Tarvelo::StandIn
