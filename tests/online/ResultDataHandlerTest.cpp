#include <gtest/gtest.h>

#include "data/static/StaticGameData.h"
#include "online/results/ResultDataHandler.h"

namespace Tarvelo {
namespace {

using namespace ResultDataHandler;
using enum TableInitPlayerData::Status;

const GameLobbiesDeduction kTenPercent{1, 10, {4}, {6}};

TEST(ResultDataHandler, LudoPaysTheFirstTwoPlacesByTheTable) {
    const struct {
        std::uint32_t players;
        std::uint64_t entry;
        std::uint32_t rank;
        int leavers;
        TableInitPlayerData::Status status;
        bool isPrivate;
        std::uint32_t lobby;
        GameLobbiesDeduction deduction;
        std::uint64_t coins;
    } cases[] = {
        // Public: three or two times the entry, less one twentieth of the pot.
        {4, 1000, 1, 0, Won, false, 5, {}, 2800},
        {4, 1000, 2, 0, Won, false, 5, {}, 1000},
        {4, 1000, 3, 0, Won, false, 5, {}, 0},
        {4, 1000, 4, 0, Lost, false, 5, {}, 0},
        {2, 500, 1, 0, Won, false, 3, {}, 950},
        {2, 500, 2, 0, Lost, false, 3, {}, 0},
        {3, 100, 1, 0, Won, false, 2, {}, 185},
        {3, 100, 2, 0, Won, false, 2, {}, 100},
        {2, 5, 1, 0, Won, false, 2, {}, 10},
        // A finisher who is not marked as such gets nothing.
        {2, 500, 1, 0, Exit, false, 3, {}, 0},
        // Private: the configured share of the whole pot, unless the lobby is exempt or the deduction off.
        {4, 1000, 1, 0, Won, true, 5, kTenPercent, 2600},
        {4, 1000, 1, 0, Won, true, 4, kTenPercent, 3000},
        {4, 1000, 1, 0, Won, true, 5, {2, 10, {}, {}}, 3000},
        {4, 1000, 1, 0, Won, true, 5, {1, 10, {-5}, {}}, 2600},
        {3, 100, 1, 0, Won, true, 1, kTenPercent, 170},
        {3, 100, 2, 0, Won, true, 1, kTenPercent, 100},
        {3, 100, 3, 0, Lost, true, 1, kTenPercent, 0},
        // Of two who stayed to the end, the second lost and is repaid; a second marked Won is not.
        {4, 1000, 2, 2, Lost, false, 5, {}, 1000},
        {4, 1000, 2, 2, Won, false, 5, {}, 0},
        {3, 100, 2, 1, Lost, false, 2, {}, 100},
        // Unranked and Won: the entry, with no deduction.
        {4, 1000, 0, 0, Won, false, 5, {}, 1000},
        {4, 1000, 0, 0, Lost, false, 5, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(CalculateCoinsAfterWon(c.players, c.entry, c.rank, c.leavers, c.status, c.isPrivate,
                                         c.lobby, c.deduction),
                  c.coins);
    }
}

TEST(ResultDataHandler, SnakesAndLaddersPaysTheWinnerAlone) {
    EXPECT_EQ(CalculateCoinsAfterWinSNL(1, 250, false, 3, kTenPercent), 475u);
    EXPECT_EQ(CalculateCoinsAfterWinSNL(2, 250, false, 3, kTenPercent), 0u);
    EXPECT_EQ(CalculateCoinsAfterWinSNL(1, 250, true, 3, kTenPercent), 450u);
    EXPECT_EQ(CalculateCoinsAfterWinSNL(1, 250, true, 6, kTenPercent), 500u);
    EXPECT_EQ(CalculateCoinsAfterWinSNL(1, 250, true, 3, {0, 10, {}, {}}), 500u);
    EXPECT_EQ(CalculateCoinsAfterWinSNL(1, 15, false, 3, {}), 29u);
}

// A malformed table record can name a rank, or a player count, that the multiplier table cannot hold:
// the rating takes the losing multiplier instead of failing, so a win earns the floor alone.
TEST(ResultDataHandler, RatingRefusesARankTheTableCannotHold) {
    const struct {
        int players, rank;
        const char* status;
        bool isPrivate;
        float rating;
    } cases[] = {
        // -1 x (8 + 3 - 1) is raised to the floor of the players.
        {2, 3, "Won", false, 2},
        {4, 5, "Won", false, 4},
        {4, -1, "Won", false, 4},
        {4, 1000000, "Won", true, 4},
        // Player counts beyond the table, with ranks within them.
        {6, 1, "Won", false, 6},
        {5, 2, "Won", false, 5},
        {0, 1, "Won", false, 0},
        // The losing branches never look a rank up.
        {2, 7, "Lost", false, 0},
        {2, 7, "Exit", false, -9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        EXPECT_FLOAT_EQ(CalculatePerformanceRating(c.players, 4, c.status, c.rank, 3, 1, 4, c.isPrivate),
                        c.rating);
    }
}

TEST(ResultDataHandler, RatingsFollowTheResult) {
    const struct {
        int players;
        const char* status;
        int rank, captured, died, home;
        bool isPrivate;
        float rating;
    } cases[] = {
        {4, "Won", 1, 3, 1, 4, false, 20},
        // 1.5 x (8 - 10) is raised to the floor of four.
        {4, "Won", 2, 0, 10, 4, false, 4},
        {4, "Won", 3, 2, 0, 4, false, 10},
        {2, "Won", 1, 1, 0, 4, false, 9},
        {3, "Won", 1, 1, 0, 4, false, 13.5f},
        {2, "Won", 1, 0, 0, 3, true, 0},
        {2, "Won", 1, 2, 0, 4, true, 10},
        // Unranked counts as last, whose multiplier is negative: the floor.
        {4, "Won", 0, 0, 0, 4, false, 4},
        {2, "Lost", 2, 1, 3, 2, false, -6},
        {2, "Lost", 2, 5, 0, 4, false, 0},
        {4, "AutoExit", 0, 0, 1, 0, false, -9},
        {2, "Exit", 0, 0, 2, 0, false, -10},
        {2, "Playing", 0, 0, 2, 0, false, -10},
        // Names are compared exactly.
        {2, "won", 1, 0, 0, 4, false, -8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        EXPECT_FLOAT_EQ(CalculatePerformanceRating(c.players, 4, c.status, c.rank, c.captured, c.died, c.home,
                                                   c.isPrivate),
                        c.rating);
    }

    EXPECT_FLOAT_EQ(CalculatePerformanceRatingSNL(2, 100, 3, 1, "Won", false), 10);
    EXPECT_FLOAT_EQ(CalculatePerformanceRatingSNL(2, 60, 1, 4, "Won", false), 2);
    EXPECT_FLOAT_EQ(CalculatePerformanceRatingSNL(2, 60, 4, 1, "Won", false), 5);
    EXPECT_FLOAT_EQ(CalculatePerformanceRatingSNL(2, 60, 4, 1, "Won", true), 0);
    EXPECT_FLOAT_EQ(CalculatePerformanceRatingSNL(2, 40, 1, 4, "Lost", false), -11);
    EXPECT_FLOAT_EQ(CalculatePerformanceRatingSNL(2, 40, 9, 0, "AutoExit", false), 0);
    EXPECT_FLOAT_EQ(CalculatePerformanceRatingSNL(2, 40, 2, 4, "Exit", false), -12);
}

}  // namespace
}  // namespace Tarvelo
