/*
 * Drives the limit on wrong codes with a virtual clock, so that hours of lockout pass at once. The
 * fixture's helpers bring an account to its lockout and measure how long it lasts; the tests then
 * check how waits grow, when they are forgotten and how an address is held apart from its
 * accounts.
 */
#include "server/rooms/GuessLimit.h"

#include <gtest/gtest.h>

namespace Tarvelo::StandIn {
namespace {

class GuessLimitTest : public testing::Test {
protected:
    // Wrong codes until the sender is held up.
    void Exhaust(const std::string& accountId, const std::string& address = {}) {
        for (int wrong = 0; wrong < GuessLimit::kWrongPerAccount; ++wrong) {
            ASSERT_TRUE(limit.Allows(accountId, address));
            limit.NoteWrong(accountId, address);
        }
        ASSERT_FALSE(limit.Allows(accountId, address));
    }
    // Seconds until the sender may look up again.
    int Wait(const std::string& accountId) {
        int seconds = 0;
        for (; !limit.Allows(accountId, {}); ++seconds) clock.Advance(FromSeconds(1));
        return seconds;
    }

    // Declared before limit, which is built from it.
    VirtualClock clock{FromUnixMilliseconds(1'800'000'000'000)};
    GuessLimit limit{clock};
};

TEST_F(GuessLimitTest, EachLockoutDoublesTheWaitUpToAnHourUntilAQuietDay) {
    std::vector<int> waits;
    for (int lockout = 0; lockout < 8; ++lockout) {
        Exhaust("guesser");
        waits.push_back(Wait("guesser"));
    }
    // The seventh wait would double to 3840 seconds and is cut to 3600.
    EXPECT_EQ(waits, (std::vector<int>{60, 120, 240, 480, 960, 1920, 3600, 3600}));

    // Wait has already used an hour, so this makes 23 since the last wrong code; the 24 below make
    // 25.
    clock.Advance(std::chrono::hours(22));
    limit.Prune();
    Exhaust("guesser");
    EXPECT_EQ(Wait("guesser"), 3600) << "not yet a quiet day";
    clock.Advance(std::chrono::hours(24));
    limit.Prune();
    Exhaust("guesser");
    EXPECT_EQ(Wait("guesser"), 60);
}

// Accounts cost nothing to make, so those of one address are held up together.
TEST_F(GuessLimitTest, AnAddressIsHeldUpAcrossItsAccounts) {
    // One wrong code per account, so that it is the address that reaches its limit.
    for (int wrong = 0; wrong < GuessLimit::kWrongPerAddress; ++wrong)
        limit.NoteWrong("guest-" + std::to_string(wrong), "192.0.2.7");
    EXPECT_FALSE(limit.Allows("guest-new", "192.0.2.7"));
    EXPECT_TRUE(limit.Allows("guest-new", "192.0.2.8"));
    EXPECT_TRUE(limit.Allows("guest-0", "192.0.2.8")) << "one wrong code of its own";
    clock.Advance(std::chrono::minutes(1));
    EXPECT_TRUE(limit.Allows("guest-new", "192.0.2.7"));
}

}  // namespace
}  // namespace Tarvelo::StandIn
