/*
 * Tests the records of a running table: where each player sits as seen by the local one, how names
 * and states are read, and how a new text changes the table in place. Most cases build the record
 * directly or from a short JSON text and need no game.
 */
#include <gtest/gtest.h>

#include "data/profile/PlayerDataHandler.h"
#include "data/table/TableInit.h"
#include "data/table/TableMessages.h"
#include "engine/base/Json.h"

namespace Tarvelo {
namespace {

TEST(TableRecords, SeatsCountFromTheLocalPlayer) {
    const Services services;
    Profile()._id = "me";
    const struct {
        int players, own;
        // Turns count from 0 and iTurnId from 1. Snakes takes the distance from the own turn
        // around the players: with three players and own id 3, turn 0 is -2, which wraps to 1.
        // Ludo wraps around four places, so the same turn gives 2, and with two players the
        // opponent sits opposite at 2. If the local player has no seat, the answer is -1.
        std::vector<int> ludo, snakes;
    } cases[] = {
        {2, 1, {0, 2}, {0, 1}},       {2, 2, {2, 0}, {1, 0}},
        {3, 3, {2, 3, 0}, {1, 2, 0}}, {4, 3, {2, 3, 0, 1}, {2, 3, 0, 1}},
        {2, 0, {-1, -1}, {-1, -1}},
    };
    for (const auto& [players, own, ludo, snakes] : cases) {
        TableInit table;
        for (int id = 1; id <= players; ++id)
            table.aPlayers.push_back({._userId = id == own ? "me" : "", .iTurnId = id});
        for (int turn = 0; turn < players; ++turn) {
            EXPECT_EQ(table.ProcessTurnId(turn), ludo[turn]) << players << " players, own id " << own;
            EXPECT_EQ(table.GetSequenceId(turn), snakes[turn]) << players << " players, own id " << own;
        }
    }
}

TEST(TableRecords, NamesAreReadExactly) {
    // Only "L" followed by a digit from 0 to 3 is a token. Another case, a second digit or an
    // empty name gives -1.
    for (const auto& [name, id] :
         {std::pair{"L0", 0}, {"L3", 3}, {"L4", -1}, {"l0", -1}, {"L10", -1}, {"", -1}})
        EXPECT_EQ(UserActionData{.iTokenId = name}.GetTokenId(), id) << name;
    EXPECT_EQ(TableInitPlayerData{.eStatus = "AutoExit"}.GetCurrStatus(),
              TableInitPlayerData::Status::AutoExit);
    // An unknown player state reads as Playing, while a table without a state has none at all.
    EXPECT_EQ(TableInitPlayerData{.eStatus = "won"}.GetCurrStatus(), TableInitPlayerData::Status::Playing);
    EXPECT_EQ(TableInit{.eStatus = "Finished"}.GetCurrStatus(), TableInit::EStatusCode::Finished);
    EXPECT_EQ(TableInit{}.GetCurrStatus(), std::nullopt);
}

// The running table is overwritten by each text: what a text leaves out stays, but its players replace
// the earlier ones whole. Messages keep the fields that only the server reads.
TEST(TableRecords, ATextOverwritesTheTableInPlaceAndItsPlayersWhole) {
    TableInit table;
    ASSERT_TRUE(OverwriteFromJson(
        R"({"_id":"t","vPrivateCode":"01234567","aPlayers":[{"_userId":"a","iMaxInitiateCount":3},)"
        R"({"_userId":"b"},{"_userId":"c"}]})",
        table));
    ASSERT_TRUE(OverwriteFromJson(R"({"iTurnCounter":4,"aPlayers":[{"_userId":"c","sName":"Ira"}]})", table));
    EXPECT_EQ(table.vPrivateCode, "01234567");
    EXPECT_EQ(table.iTurnCounter, 4U);
    ASSERT_EQ(table.aPlayers.size(), 1U);
    EXPECT_EQ(table.aPlayers[0]._userId, "c");
    EXPECT_EQ(table.aPlayers[0].sImage, "-1") << "a player without a picture";
    // Player a had 3 at this same position. Merging the lists by position would have handed that
    // value on to c.
    EXPECT_EQ(table.aPlayers[0].iMaxInitiateCount, 0U);
    EXPECT_FALSE(TableInit{.eRoomMode = "private"}.IsPrivateRoom());
    EXPECT_EQ(TableInitPlayerDataTokenInfo{}.GetTokenPathIndex(4), -1);

    const std::optional<UserActionData> action = FromJson<UserActionData>(
        R"({"iTurnCounter":7,"iCurrentTurnId":2,"_id":"t-7","iDiceValue":5,"bCanMove":1,"bUndoAction":1,)"
        R"("bUserAction":true,"bAutoStatus":1,"iTokenNewIndex":12,"iTokenId":"L2"})");
    ASSERT_TRUE(action);
    EXPECT_EQ(action->GetTokenId(), 2);
    EXPECT_EQ(action->iTokenNewIndex, 12);
    // Writing, reading and writing again must give the same text, so no field held by the record
    // gets lost on the way.
    EXPECT_EQ(ToJson(*action), ToJson(FromJson<UserActionData>(ToJson(*action)).value())) << "and back";
}

}  // namespace
}  // namespace Tarvelo
