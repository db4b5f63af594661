// The short form of tools/monkey: a few hundred random remote keys in each of the four ways a player comes,
// the two with the server also over a misbehaving network with other players acting, and the runs of its
// long form that once found a fault, to the key where they found it.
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
    // The seed of the network's fault plan, with the invariants checked.
    std::optional<std::uint64_t> faults;
    // The kinds of fault that the plan must have injected for the run to prove anything.
    std::vector<const char*> injects = {"delay", "slow connect"};
};

class RandomKeys : public testing::TestWithParam<Way> {};

INSTANTIATE_TEST_SUITE_P(
    Ways, RandomKeys,
    testing::Values(Way{"FreshWithServer", false, "embedded", 7},
                    Way{"ReturningWithServer", true, "embedded", 8}, Way{"FreshOffline", false, "none", 9},
                    Way{"ReturningOffline", true, "none", 10},
                    Way{"FreshWithFaults", false, "embedded", 11, 800, 250, 11},
                    Way{"ReturningWithFaults", true, "embedded", 13, 800, 250, 13},
                    // The walk home left a match's quit question by its yes, met
                    // the save question, and took both for places passed.
                    Way{"QuitTheMatchBySaving", false, "none", 2001, 4300, 400},
                    // A free spin whose reply was lost left the server's booking of its
                    // win out of the wallet until the next start.
                    Way{"SpinLostOnTheWay", true, "embedded", 12, 800, 250, 12, {"lost"}}),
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
    run.faults = GetParam().faults;
    const MonkeyReport report = RunMonkey(run);
    EXPECT_EQ(report.fault, "");
    EXPECT_EQ(report.keys, run.keys);
    EXPECT_GE(report.walksHome, 3);
    // Random keys that stayed on one screen would prove little.
    EXPECT_GE(report.screens.size(), 8U);
    EXPECT_EQ(Log::ErrorCount(), errorsBefore);
    if (run.faults) {
        // A plan that injected nothing, or invariants never checked, would prove nothing either.
        for (const char* invariant : {"1 a way out", "2 wallet"})
            EXPECT_GT(report.checks.count(invariant) ? report.checks.at(invariant) : 0, 0) << invariant;
        for (const char* fault : GetParam().injects)
            EXPECT_GT(report.injected.count(fault) ? report.injected.at(fault) : 0, 0) << fault;
    }
}

// Whatever stops a run before its end is reported as its fault, with the seed and the last actions, and the
// counts of what the run did so far: it ended the program with no report at all, and so with no seed to
// replay it by.
TEST(RandomKeysStopped, ARunStoppedByAThrowIsReportedWithItsSeed) {
    const TempFolder folder;
    MonkeyRun run;
    run.dataFolder = folder.Path();
    run.seed = 5;
    run.faults = 5;
    int actions = 0;
    run.record = [&actions](const std::string&) {
        if (++actions == 40) throw std::runtime_error("No usable control ends in BtnNowhere");
    };
    const MonkeyReport report = RunMonkey(run);
    EXPECT_THAT(report.fault, testing::HasSubstr("The run stopped: No usable control ends in BtnNowhere"));
    EXPECT_THAT(report.fault, testing::HasSubstr("with seed 5 "));
    EXPECT_GT(report.keys, 0);
    EXPECT_GT(report.checks.count("1 a way out"), 0U);
}

}  // namespace
}  // namespace Tarvelo
