/*
 * Checks the rules of a board with snakes and ladders and the data of its maps. The first two
 * tests call plain functions for box positions, ladder sounds and climbing steps. The last walks
 * through the maps and uses the same box positions to check that snakes are drawn where they lead.
 */
#include "snl/board/BoardRules.h"

#include <set>

#include "engine/core/Resources.h"
#include "engine/core/Services.h"
#include "gmock/gmock.h"
#include "snl/board/WarpMaps.h"

namespace Tarvelo::SNL {
namespace {

TEST(SnlBoard, BoxesWindUpwardsFromTheLowerLeft) {
    EXPECT_EQ(BoxPosition(1), Vec2({-472.5f, -472.5f}));
    // Rows alternate in direction, so the tenth ends on the left, straight above box 1.
    EXPECT_EQ(BoxPosition(100), Vec2({-472.5f, 472.5f}));
    for (int box = 1; box < 100; ++box)
        EXPECT_EQ(Distance(BoxPosition(box), BoxPosition(box + 1)), kBoxSize) << box;
}

TEST(SnlBoard, LaddersOfAnyLengthHaveALadderSoundAndAtLeastOneStep) {
    using enum Sound;
    // The cases fit a rule of tens, not of boxes climbed: 10 to 69 spans 6 - 1 = 5 tens and is
    // medium, while 2 to 60 spans 6 and is big though it is a box shorter.
    for (const auto& [start, end, sound] : {std::tuple{2, 3, LADDER_SMALL},
                                            {9, 29, LADDER_SMALL},
                                            {9, 30, LADDER_MEDIUM},
                                            {10, 69, LADDER_MEDIUM},
                                            {2, 60, LADDER_BIG},
                                            {2, 100, LADDER_BIG}}) {
        EXPECT_EQ(LadderSound(start, end), sound) << start << " to " << end;
    }
    EXPECT_EQ(ClimbSteps(104), 1);
    EXPECT_EQ(ClimbSteps(315), 3);
}

void ExpectBodyJoinsItsBoxes(const WarpBox& snake) {
    EXPECT_LT(Distance(snake.waypoints.front(), BoxPosition(snake.startBoxId)), kBoxSize / 2);
    EXPECT_LT(Distance(snake.waypoints.back(), BoxPosition(snake.endBoxId)), kBoxSize / 2);
}

TEST(SnlBoard, TheSevenMapsAreSound) {
    const Services services;
    ASSERT_EQ(WarpMaps::All().size(), 7u);
    for (int number = 0; const WarpMap& map : WarpMaps::All()) {
        const Sprite picture = "SNL/Maps/" + std::to_string(number++);
        SCOPED_TRACE(picture);
        EXPECT_TRUE(Resources::HasSprite(picture));
        std::set<int> starts;
        // The starts are gathered first so that each end can be checked against all of them: a
        // warp must not lead straight into another.
        for (const WarpBox& warp : map.warps) EXPECT_TRUE(starts.insert(warp.startBoxId).second);
        for (const WarpBox& warp : map.warps) {
            SCOPED_TRACE(warp.startBoxId);
            EXPECT_TRUE(warp.startBoxId > 1 && warp.startBoxId < 100 && warp.endBoxId >= 1 &&
                        warp.endBoxId < 100);
            EXPECT_FALSE(starts.contains(warp.endBoxId));
            ASSERT_EQ(warp.warpType() == WarpType::Snake, warp.endBoxId < warp.startBoxId);
            if (warp.warpType() == WarpType::Snake) ExpectBodyJoinsItsBoxes(warp);
        }
    }
}

}  // namespace
}  // namespace Tarvelo::SNL
