#include <gtest/gtest.h>

#include "economy/spin/SpinWheel.h"
#include "economy/spin/SpinWheelApi.h"
#include "engine/core/Resources.h"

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

// The pointer rests on the sector that a landing pays, never on a border, and is not moved off it.
TEST(SpinWheelLandingTest, ThePointerRestsOnTheSectorThatALandingPays) {
    SpinWheelDataList wheel;
    ASSERT_TRUE(OverwriteFromJson(Resources::Text("SpinWheelData").value(), wheel));
    const int count = static_cast<int>(wheel.ListSections.size());
    ASSERT_EQ(count, 16);
    for (const Row& row : Table()) {
        const float landed = *AimFor(static_cast<int>(row.coins));
        const int slice = SliceUnderPointer(landed, count);
        EXPECT_EQ(wheel.ListSections[static_cast<std::size_t>(slice)].Cnt, row.coins) << row.start;
        EXPECT_EQ(SliceUnderPointer(RestingAngle(landed, count), count), slice);
    }
    for (const auto& [angle, slice, resting] : {std::tuple{0.0f, 0, 11.25f},
                                                {22.5f, 1, 33.75f},
                                                {359.9f, 15, 348.75f},
                                                {-11.0f, 15, 348.75f},
                                                {1800 + 78.0f, 3, 78.75f}}) {
        EXPECT_EQ(SliceUnderPointer(angle, 16), slice) << angle;
        EXPECT_FLOAT_EQ(RestingAngle(angle, 16), resting) << angle;
    }
}

// Of the wheel at rest, the right half's labels are turned so that none stands on its head.
TEST(SpinWheelLandingTest, TheLabelsOfTheRightHalfAreTurned) {
    for (int index = 0; index < 16; ++index) EXPECT_EQ(IsLabelTurned(index, 16), index < 8) << index;
    EXPECT_TRUE(IsLabelTurned(3, 8));
    EXPECT_FALSE(IsLabelTurned(4, 8));
    // Turned half round by a landing, the wheel rests with the other half on the right.
    for (int index = 0; index < 16; ++index) EXPECT_EQ(IsLabelTurned(index, 16, 180), index >= 8) << index;
    EXPECT_TRUE(IsLabelTurned(8, 16, 33.75f));
    EXPECT_FALSE(IsLabelTurned(0, 16, 33.75f));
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
