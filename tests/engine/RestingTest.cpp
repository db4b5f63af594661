#include "engine/core/Resting.h"
#include "gmock/gmock.h"

namespace Tarvelo {
namespace {

TEST(DrawingRate, RestsOnlyLongAfterTheLastKeyAndTheLastWatchedChange) {
    struct Case {
        double sinceInput;
        double sinceWatched;
        int rate;
    };
    const Case cases[] = {
        {0.5, 60, 60},  // a key was pressed lately
        {60, 0, 60},    // the computer moves a pawn, and nobody has pressed a key for a minute
        {60, 0.9, 60},  // the computer's pause between its roll and its move
        {60, 1.5, 30},  // only the focus's pulse and the lights move
        {2.9, 1.5, 60},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DrawingRate(60, c.sinceInput, c.sinceWatched), c.rate)
            << c.sinceInput << " " << c.sinceWatched;
    }
    // A device asked for fewer frames keeps to them, and at rest too.
    EXPECT_EQ(DrawingRate(24, 0, 0), 24);
    EXPECT_EQ(DrawingRate(24, 60, 60), 24);
}

}  // namespace
}  // namespace Tarvelo
