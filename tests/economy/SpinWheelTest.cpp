#include <gtest/gtest.h>

#include "economy/spin/SpinWheel.h"
#include "economy/spin/SpinWheelApi.h"

namespace Tarvelo {
namespace {

using namespace SpinWheelLanding;

TEST(SpinWheelLandingTest, AValueAimsAtTheMiddleOfItsFirstRow) {
    EXPECT_FLOAT_EQ(*AimFor(300), 1800 + 168.5f);
    EXPECT_FLOAT_EQ(*AimFor(100), 1800 + 78);
    EXPECT_FLOAT_EQ(*AimFor(50), 1800 + 11);
    EXPECT_FALSE(AimFor(25));
    // Every aim lands in a row of its own value.
    for (const Row& row : Table()) {
        const float angle = *AimFor(static_cast<int>(row.coins)) - kTurns;
        EXPECT_EQ(Table()[*RowOf(angle)].coins, row.coins);
    }
}

TEST(SpinWheelLandingTest, RowsHoldTheirEndButNotTheirStart) {
    EXPECT_EQ(RowOf(22), 0u);
    EXPECT_EQ(RowOf(22.1f), 1u);
    EXPECT_EQ(RowOf(360), 15u);
    EXPECT_FALSE(RowOf(0));
}

TEST(SpinWheelLandingTest, SectorsShowTheirAmountInTheirForm) {
    EXPECT_EQ(SectorText({0, 300, 0}), "300");
    EXPECT_EQ(SectorText({0, 25, 2}), "25%");
    EXPECT_EQ(SectorText({0, 2, 3}), "2x Win");
}

TEST(SpinWheelReplyTest, ReadsTheSliceAndTheCapAsTruncatedNumbers) {
    const SpinWheelReply::Fields text = SpinWheelReply::Read(R"({"dNextSpinWheel":"x","slice":["0","500"]})");
    EXPECT_EQ(text.dNextSpinWheel, "x");
    EXPECT_EQ(text.nSpinValue, 500);
    EXPECT_EQ(text.nSpinVideoCap, 0);
    const SpinWheelReply::Fields number = SpinWheelReply::Read(R"({"slice":[1,150.9],"nSpinVideoCap":"2"})");
    EXPECT_FALSE(number.dNextSpinWheel);
    EXPECT_EQ(number.nSpinValue, 150);
    EXPECT_EQ(number.nSpinVideoCap, 2);
    EXPECT_ANY_THROW(SpinWheelReply::Read(R"({"dNextSpinWheel":"x","slice":[300]})"));
    EXPECT_ANY_THROW(SpinWheelReply::Read(R"({"slice":[0,"many"]})"));
}

}  // namespace
}  // namespace Tarvelo
