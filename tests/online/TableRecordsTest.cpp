/*
 * Checks how table records turn the server's turn numbers into seats around the local player, and
 * how they read token and status names. Each case builds a record directly, with the player's own
 * id in the global profile as the point of reference.
 */
#include <gtest/gtest.h>

#include "data/profile/PlayerDataHandler.h"
#include "online/table/TableInit.h"
#include "online/table/TableMessages.h"

namespace Tarvelo {
namespace {

TEST(TableRecords, SeatsCountFromTheLocalPlayer) {
    const Services services;
    Profile()._id = "me";
    // The own seat is 0. In Ludo two players face each other at 0 and 2, and three keep the places
    // of a board for four. For own id 3 of three, turn 0 is two places back: -2 wraps to 2 among
    // four in Ludo and to 1 among three in Snakes and Ladders. With no local player at the table
    // the result is -1.
    const struct {
        int players, own;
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
        // Turns are counted from 0, while iTurnId starts at 1.
        for (int turn = 0; turn < players; ++turn) {
            EXPECT_EQ(table.ProcessTurnId(turn), ludo[turn]) << players << " players, own id " << own;
            EXPECT_EQ(table.GetSequenceId(turn), snakes[turn]) << players << " players, own id " << own;
        }
    }
}

TEST(TableRecords, NamesAreReadExactly) {
    for (const auto& [name, id] :
         {std::pair{"L0", 0}, {"L3", 3}, {"L4", -1}, {"l0", -1}, {"L10", -1}, {"", -1}})
        EXPECT_EQ(UserActionData{.iTokenId = name}.GetTokenId(), id) << name;
    EXPECT_EQ(TableInitPlayerData{.eStatus = "AutoExit"}.GetCurrStatus(),
              TableInitPlayerData::Status::AutoExit);
    // A player's unknown status falls back to Playing, whereas a table without a status yields no
    // value at all.
    EXPECT_EQ(TableInitPlayerData{.eStatus = "won"}.GetCurrStatus(), TableInitPlayerData::Status::Playing);
    EXPECT_EQ(TableInit{.eStatus = "Finished"}.GetCurrStatus(), TableInit::EStatusCode::Finished);
    EXPECT_EQ(TableInit{}.GetCurrStatus(), std::nullopt);
}

}  // namespace
}  // namespace Tarvelo
