#include <set>

#include <gtest/gtest.h>

#include "online/SeatCard.h"

namespace Tarvelo {
namespace {

using SeatCard::TurnRing;

TEST(TurnRing, ShowsWhatIsLeftInFewStepsAndNeverEmptyBeforeTheEnd) {
    for (const auto& [left, length, fill] : {std::tuple{20.0f, 20.0f, 1.0f},
                                             {10.0f, 20.0f, 0.5f},
                                             {19.99f, 20.0f, 1.0f},
                                             {0.01f, 20.0f, 1.0f / 240},
                                             {-1.0f, 20.0f, 0.0f},
                                             {30.0f, 20.0f, 1.0f},
                                             {5.0f, 0.0f, 0.0f}}) {
        EXPECT_FLOAT_EQ(TurnRing::Fill(left, length), fill) << left << " of " << length;
    }
    // A turn of twenty seconds cuts the ring's picture anew some ten times a second, not at every frame.
    std::set<float> shown;
    for (float left = 20; left > 0; left -= 1.0f / 60) shown.insert(TurnRing::Fill(left, 20));
    EXPECT_LE(shown.size(), 241u);
}

// Red for the last five seconds, with a tick at most every 0.75 s, on which the ring beats.
TEST(TurnRing, BeatsWithTheTickOnceRed) {
    TurnRing ring;
    float left = 6;
    int ticks = 0;
    float sinceTick = 0;
    bool isRed = false;
    for (int frame = 0; left > 0; ++frame) {
        const TurnRing::Frame step = ring.Advance(left, 1.0f / 60);
        isRed = isRed || step.turnsRed;
        EXPECT_EQ(isRed, left < 5) << frame;
        if (!isRed) {
            EXPECT_EQ(ring.Pulse(), 1);
        }
        sinceTick += 1.0f / 60;
        if (step.ticks) {
            EXPECT_GE(sinceTick, 0.75f);
            EXPECT_GT(ring.Pulse(), 1.05f);
            sinceTick = 0;
            ++ticks;
        }
        EXPECT_GE(ring.Pulse(), 1);
        EXPECT_LE(ring.Pulse(), 1.06f);
    }
    // One as it turns red, a second into the turn, and then one every 0.75 s and a frame.
    EXPECT_EQ(ticks, 7);
}

}  // namespace
}  // namespace Tarvelo
