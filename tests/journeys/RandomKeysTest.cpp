// The short form of tools/monkey: a few hundred random remote keys in each of the four ways a player comes,
// and the runs of its long form that once found a fault, to the key where they found it.
#include "tests/support/Journey.h"
#include "tools/drive/Monkey.h"

namespace Tarvelo {
namespace {

struct Way {
    const char* name;
    bool isReturning;
    const char* server;
    std::uint64_t seed;
    int keys = 800;
    int keysBetweenWalksHome = 250;
};

class RandomKeys : public testing::TestWithParam<Way> {};

INSTANTIATE_TEST_SUITE_P(Ways, RandomKeys,
                         testing::Values(Way{"FreshWithServer", false, "embedded", 7},
                                         Way{"ReturningWithServer", true, "embedded", 8},
                                         Way{"FreshOffline", false, "none", 9},
                                         Way{"ReturningOffline", true, "none", 10},
                                         // The walk home left a match's quit question by its yes, met
                                         // the save question, and took both for places passed.
                                         Way{"QuitTheMatchBySaving", false, "none", 2001, 4300, 400}),
                         [](const testing::TestParamInfo<Way>& way) { return std::string(way.param.name); });

TEST_P(RandomKeys, BreakNothingAndLeaveNoStateTheRemoteCannotLeave) {
    const TempFolder folder;
    const int errorsBefore = Log::ErrorCount();
    MonkeyRun run;
    run.dataFolder = folder.Path();
    run.seed = GetParam().seed;
    run.server = GetParam().server;
    run.isReturning = GetParam().isReturning;
    run.keys = GetParam().keys;
    run.keysBetweenWalksHome = GetParam().keysBetweenWalksHome;
    const MonkeyReport report = RunMonkey(run);
    EXPECT_EQ(report.fault, "");
    EXPECT_EQ(report.keys, run.keys);
    EXPECT_GE(report.walksHome, 3);
    // Random keys that stayed on one screen would prove little.
    EXPECT_GE(report.screens.size(), 8U);
    EXPECT_EQ(Log::ErrorCount(), errorsBefore);
}

}  // namespace
}  // namespace Tarvelo
