// The network that misbehaves on purpose: its fates replay from a seed, what a test scripts comes first, and
// a socket keeps its order through delays and losses.
#include <gtest/gtest.h>

#include "tests/support/Embedded.h"
#include "tools/drive/FaultPlan.h"

namespace Tarvelo {
namespace {

std::vector<std::string> Fates(FaultPlan& plan, int count) {
    std::vector<std::string> fates;
    for (int message = 0; message < count; ++message) {
        const Fate fate =
            plan.Decide(message % 2 ? FaultRule::Request : FaultRule::ToGame, R"(["x",{"data":"y"}])");
        fates.push_back(fmt::format("{} {:d} {:d} {:d} {:d}", fate.delay.count(), fate.isLost, fate.isRefused,
                                    fate.isGarbled, fate.isDoubled));
    }
    return fates;
}

TEST(FaultPlan, ReplaysFromItsSeedAndDrawsOtherFatesFromAnother) {
    FaultPlan first(5);
    FaultPlan again(5);
    FaultPlan other(6);
    const std::vector<std::string> fates = Fates(first, 400);
    EXPECT_EQ(Fates(again, 400), fates);
    EXPECT_NE(Fates(other, 400), fates);
    EXPECT_EQ(again.injected, first.injected);
    // Most messages pass untouched, but a few hundred meet some of each kind.
    EXPECT_GT(std::ranges::count(fates, "0 0 0 0 0"), 250);
    for (const char* kind : {"delay", "refused", "doubled"}) EXPECT_GT(first.injected[kind], 0) << kind;
}

// Each passage meets, within a few thousand messages, every fault that can befall it.
TEST(FaultPlan, DrawsEachFaultOfEachPassage) {
    const std::pair<FaultRule::Passage, std::vector<const char*>> kCases[]{
        {FaultRule::Request, {"delay", "long delay", "lost", "refused", "garbled", "doubled"}},
        {FaultRule::ToServer, {"delay", "long delay", "lost", "refused", "doubled"}},
        {FaultRule::ToGame, {"delay", "long delay", "lost", "garbled", "doubled"}},
        {FaultRule::Connect, {"slow connect", "refused connect"}},
    };
    for (const auto& [passage, kinds] : kCases) {
        FaultPlan plan(5);
        for (int message = 0; message < 4000; ++message) plan.Decide(passage, R"(42["x",{"data":"y"}])");
        for (const char* kind : kinds) EXPECT_GT(plan.injected[kind], 0) << passage << " " << kind;
    }
}

TEST(FaultPlan, TakesTheFirstMatchingRuleOverTheDrawsUntilItsCountIsSpent) {
    FaultPlan plan(5);
    plan.Script({FaultRule::Request, "/lb/list", {.isRefused = true}, 2});
    plan.Script({FaultRule::Request, "/lb/", {.isLost = true}, FaultRule::kAlways});
    plan.Script({FaultRule::ToGame, "/lb/list", {.isDoubled = true}});
    const auto decide = [&](std::string_view url) { return plan.Decide(FaultRule::Request, url); };
    EXPECT_TRUE(decide("/api/v1/lb/list/0").isRefused);
    EXPECT_TRUE(decide("/api/v1/lb/list/0").isRefused);
    // Spent: the next rule that matches takes over, for good.
    for (int time = 0; time < 5; ++time) {
        const Fate fate = decide("/api/v1/lb/list/0");
        EXPECT_TRUE(fate.isLost && !fate.isRefused);
    }
    // A rule of another passage does not befall a request.
    FaultPlan scriptedOnly;
    scriptedOnly.Script({FaultRule::ToGame, "joinTable", {.isDoubled = true}});
    EXPECT_TRUE(scriptedOnly.Decide(FaultRule::Request, "/joinTable").IsNone());
    EXPECT_TRUE(scriptedOnly.Decide(FaultRule::ToGame, R"(["joinTable",{"data":"y"}])").isDoubled);
    EXPECT_TRUE(scriptedOnly.Decide(FaultRule::ToGame, R"(["joinTable",{"data":"y"}])").IsNone());
    EXPECT_EQ(scriptedOnly.injected["doubled"], 1);
}

TEST(FaultPlan, GarblesThePayloadOfAnEventOrAnAcknowledgementAndNothingElse) {
    const std::pair<const char*, std::optional<std::string>> kCases[]{
        {R"(42["userData",{"data":"U2FsdGVk"}])", R"(42["userData",{"data":"garbled"}])"},
        {R"(42["checkRunningGame",{"status":200,"_id":"t"}])", R"(42["checkRunningGame","garbled"])"},
        {R"(4312[{"status":200}])", R"(4312["garbled"])"},
        {R"(42["ping"])", std::nullopt},
        {R"(4312[])", std::nullopt},
        {"2", std::nullopt},
        {"40", std::nullopt},
    };
    for (const auto& [frame, garbled] : kCases) EXPECT_EQ(GarbledFrame(frame), garbled) << frame;
}

class FaultySocket : public EmbeddedTest {
protected:
    // The names of the pushes "p0", "p1", ... that the probe heard, in order.
    std::vector<std::string> Heard(const SocketProbe& probe) const {
        std::vector<std::string> heard;
        std::ranges::copy_if(probe.history, std::back_inserter(heard),
                             [](const std::string& entry) { return entry.starts_with('p'); });
        return heard;
    }
    void PushAll(const Player& player, int count) {
        for (int push = 0; push < count; ++push)
            Server().sockets.Push(player.id, fmt::format("p{}", push), {});
    }
    std::unique_ptr<SocketProbe> Listen(const Player& player) {
        auto probe = std::make_unique<SocketProbe>(network, origin, player.token,
                                                   std::vector<std::string>{"p0", "p1", "p2", "p3"});
        Wait(0.5);
        return probe;
    }
};

TEST_F(FaultySocket, KeepsOrderWhenAFrameIsLateAndCutsTheLineAfterWhatCameBeforeALostOne) {
    const Player player = LogIn("tv");
    const auto probe = Listen(player);
    ASSERT_EQ(probe->Count("connected"), 1);

    // The second is held back for three seconds, and the third, though on time, waits behind it.
    embedded->faults.Script({FaultRule::ToGame, R"(["p1")", {.delay = FromSeconds(3)}});
    PushAll(player, 3);
    Wait(1);
    EXPECT_EQ(Heard(*probe), (std::vector<std::string>{"p0"}));
    Wait(3);
    EXPECT_EQ(Heard(*probe), (std::vector<std::string>{"p0", "p1", "p2"}));

    // A frame late by two seconds, then a lost one: the late one still comes, then the line drops, and what
    // followed the lost one never arrives.
    probe->history.clear();
    embedded->faults.Script({FaultRule::ToGame, R"(["p0")", {.delay = FromSeconds(2)}});
    embedded->faults.Script({FaultRule::ToGame, R"(["p1")", {.isLost = true}});
    PushAll(player, 3);
    Wait(3);
    EXPECT_EQ(Heard(*probe), (std::vector<std::string>{"p0"}));
    EXPECT_EQ(probe->Count("disconnected"), 1);
}

}  // namespace
}  // namespace Tarvelo
