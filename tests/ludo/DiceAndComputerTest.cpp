/*
 * Tests the dice limits and the computer player's move scoring without a running match. A roll
 * goes through SixCounters in a fixed order: Begin, Filter for the values allowed, a random pick,
 * then Settle, which may change the pick and keeps the counters for the next roll. The scoring
 * test gives GetPawnWeight one pawn, a dice value and the other pawns, and compares the sum it
 * returns.
 */
#include <numeric>
#include "engine/base/Random.h"
#include "gmock/gmock.h"
#include "ludo/turn/AIPlay.h"
#include "ludo/turn/DiceRules.h"

namespace Tarvelo {
namespace {

using testing::ElementsAre;

TEST(DiceRules, ForcesASixWithinTenRollsAndNeverGivesAThird) {
    // The fixed seed makes the 5000 rolls repeatable.
    Random random(3);
    SixCounters sixes;
    sixes.DrawLimit(random);
    std::string rolls;
    for (int roll = 0; roll < 5000; ++roll) {
        sixes.Begin();
        rolls += sixes.Settle(Randomizer::GetRandomNumber(sixes.Filter({}, false), random), random) == 6
                     ? '6'
                     : '.';
    }
    // Both limits must be reached as well as kept: two sixes in a row and nine rolls without one
    // do occur, three sixes or ten such rolls do not.
    EXPECT_THAT(rolls, testing::HasSubstr("66"));
    EXPECT_THAT(rolls, testing::HasSubstr(std::string(9, '.')));
    EXPECT_THAT(rolls, testing::Not(testing::AnyOf(testing::HasSubstr("666"),
                                                   testing::HasSubstr(std::string(10, '.')))));
}

TEST(DiceRules, FiltersTheValues) {
    // Bit n of the mask rules out value n, so 0b0001000 removes 3. The six is held back at a
    // turnCounter of 4, unless the mask leaves nothing else, and is free again at 5.
    EXPECT_THAT((SixCounters{.turnCounter = 4}.Filter(0b0001000, true)), ElementsAre(1, 2, 4, 5));
    EXPECT_THAT((SixCounters{.turnCounter = 4}.Filter(0b0111110, true)), ElementsAre(6));
    EXPECT_THAT((SixCounters{.turnCounter = 5}.Filter(0b0011110, true)), ElementsAre(5, 6));
    // After two sixes the third is barred even though the mask rules out 1 to 5; the mask gives
    // way, so the list is never empty here.
    EXPECT_THAT((SixCounters{.diceRoll6Counter = 2}.Filter(0b0111110, false)), ElementsAre(1, 2, 3, 4, 5));

    SixCounters due{.lastSixCounter = 9, .sixCounterLimit = 9};
    due.Filter(0b1000000, false);
    EXPECT_EQ(due.sixCounterLimit, 10) << "a forced six waits while the board rules it out";
}

TEST(ComputerScoring, AddsEachTermWhereItApplies) {
    // Everyone walks one straight route, so an index is also a cell id.
    std::vector<int> route(41);
    std::iota(route.begin(), route.end(), 0);
    // Each weight is double the one before, so a score shows which terms went into it: 1203 is 800
    // for home, 400 for a safe cell and 3 for the dice.
    const AIWeight weights{.aggression = 100,
                           .defense = 200,
                           .secure = 400,
                           .win = 800,
                           .outJail = 1600,
                           .doubling = 3200,
                           .kill = 6400,
                           .safeKill = 12800};
    // Cells 20 and 40 are safe, and -1 is the base. Following gives 98 = 100 - 5 + 3 for the
    // opponent five cells ahead, and fleeing 201 = 200 - 2 + 3 for the one two cells behind.
    const struct {
        const char* what;
        int from, dice;
        std::vector<int> fellows, opponents;
        float score;
    } kCases[]{
        {"plain, the further the better", 10, 3, {}, {}, 3.2f},
        {"plain from a safe cell", 20, 3, {}, {15}, 3},
        {"out of base", -1, 6, {}, {}, 1606},
        {"home, which is safe too", 37, 3, {}, {}, 1203},
        {"to a safe cell", 17, 3, {}, {}, 403},
        {"onto a fellow", 10, 3, {13}, {}, 3203},
        {"a clean capture, counted once", 10, 3, {}, {13, 13}, 12803},
        {"a capture past another", 10, 3, {}, {13, 12}, 6400.9f},
        {"following the nearest", 10, 3, {}, {17, 15}, 98},
        {"no following while an opponent is safe", 10, 3, {}, {15, 20}, 3.2f},
        {"fleeing the nearest", 10, 3, {}, {5, 8}, 201},
        {"overtaking", 10, 3, {}, {11}, 0.9f},
        {"overtaking with a six", 10, 6, {}, {11}, 6.2f},
    };
    for (const auto& test : kCases) {
        // The pawn under test goes in first, as front() is the one scored. Fellows share its
        // player number 0, opponents have 1.
        std::vector<AIPawn> pawns{{0, route, test.from}};
        for (const int cell : test.fellows) pawns.push_back({0, route, cell});
        for (const int cell : test.opponents) pawns.push_back({1, route, cell});
        // Near 12803 neighbouring floats lie about 0.001 apart, so the tolerance can't be much
        // tighter.
        EXPECT_NEAR(GetPawnWeight(pawns.front(), test.dice, pawns, {20, 40}, weights), test.score, 0.002)
            << test.what;
    }
}

}  // namespace
}  // namespace Tarvelo
