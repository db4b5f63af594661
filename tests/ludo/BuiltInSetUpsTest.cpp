/*
 * Loads the set-ups and seats that ship as resources and checks that they fit together. A match is
 * playable only against the seat cell for its player count and mode, so each set-up is paired with
 * the cell that PlayerDisplayData gives for it. The computer set-up is handled apart, since it
 * lists just the player's own seat.
 */
#include "engine/core/Resources.h"
#include "gmock/gmock.h"
#include "ludo/match/MatchChecks.h"
#include "ludo/match/PlayerDisplayData.h"
#include "offline/computer/CompColorSelection.h"

namespace Tarvelo {
namespace {

// A missing resource or text that doesn't parse fails at value(), so a broken set-up can't pass as
// an empty one.
APIStoreGameStatics BuiltIn(const char* name) {
    return FromJson<APIStoreGameStatics>(Resources::Text(fmt::format("DefaultData/{}", name)).value())
        .value();
}

// What a player meets first: each built-in set-up must start a match on the built-in seats of its count.
TEST(BuiltInSetUps, EachStartsAPlayableMatchOfFourPawnsOnTheBuiltInSeats) {
    PlayerDisplayData seats = PlayerDisplayData::Load();
    // One entry for each player count from 2 to 6.
    ASSERT_EQ(seats.defaultPlayerData.size(), 5u);
    for (int players = 2; players <= 6; ++players) {
        for (int mode = 0; mode <= static_cast<int>(GameMode::localTeamUp); ++mode) {
            const ModeDataArray& cell = seats.For(players, static_cast<GameMode>(mode));
            // Even two or three players need a cell of four seats; five and six need one seat
            // each.
            EXPECT_GE(cell.modeData.size(), std::max<std::size_t>(players, 4)) << players << " " << mode;
        }
    }

    const APIStoreGameStatics computer = BuiltIn("VSComputer");
    ASSERT_EQ(computer.classicData.size(), 1u);
    ASSERT_EQ(computer.classicData[0].listOfUserData.size(), 1u) << "the player's seat alone";
    for (const int players : {2, 4}) {
        // A fresh copy for each count, so that the seats of the two-player run don't carry over
        // into the four-player one.
        APIInGameData match = computer.classicData[0];
        match.numberOfUsers = players;
        CompColorSelection::LoadPendingTokenColor(match);
        const ModeDataArray& cell = seats.For(players, GameMode::computer);
        EXPECT_TRUE(IsPlayable(match, cell)) << players;
        EXPECT_EQ(cell.modeData[0].userType, UserType::PLAYER);
        EXPECT_EQ(cell.modeData[2].userType, UserType::AI);
    }

    for (const char* name : {"VSComputer", "LocalMultiplayer", "Teamup", "PMP"}) {
        for (const APIInGameData& match : BuiltIn(name).classicData) {
            EXPECT_EQ(match.numberOfPawns, 4) << name << " " << match.numberOfUsers;
            // As stored, this one has a single seat; it was checked above after
            // LoadPendingTokenColor.
            if (match.gameMode == GameMode::computer) continue;
            EXPECT_TRUE(IsPlayable(match, seats.For(match.numberOfUsers, match.gameMode)))
                << name << " " << match.numberOfUsers;
        }
    }
}

}  // namespace
}  // namespace Tarvelo
