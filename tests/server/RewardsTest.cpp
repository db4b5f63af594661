#include <gmock/gmock.h>

#include "tests/support/Embedded.h"

namespace Tarvelo::StandIn {
namespace {

using enum HttpMethod;

class RewardsTest : public EmbeddedTest {
protected:
    Account Stored() { return Server().accounts.Get(player.id); }
    void Change(const std::function<void(Account&)>& change) { Server().accounts.Update(player.id, change); }
    Json Pushed(SocketProbe& probe) {
        const Json& argument = probe.lastArguments["userData"][0];
        return argument.is_string() ? Opened(argument.get<std::string>()) : argument;
    }

    const Player player = LogIn("living-room-tv");
};

TEST_F(RewardsTest, AFreeSpinIsBookedOnceAndRefusedUntilItIsDueAgain) {
    const std::int64_t before = Stored().nTotalChips;
    const HttpResponse spin = Call(Get, "/spin/free", player.token);
    ASSERT_EQ(spin.status, 200);
    const Json won = Opened(spin.body);
    const int value = won["slice"][1].get<int>();
    EXPECT_THAT(Server().rewards.SectorValues(), testing::Contains(value));
    EXPECT_EQ(Stored().nTotalChips, before + value);
    EXPECT_EQ(Stored().nSpinValue, value);

    const HttpResponse again = Call(Get, "/spin/free", player.token);
    EXPECT_EQ(again.status, 422);
    EXPECT_EQ(Json::parse(again.body)["dNextSpinWheel"], won["dNextSpinWheel"]);
    EXPECT_EQ(Stored().nTotalChips, before + value);

    clock.Advance(Rewards::kFreeSpinEvery);
    EXPECT_EQ(Call(Get, "/spin/free", player.token).status, 200);
}

// A copy of a spin, under the id of one booked before, is answered as that one was and books nothing; a spin
// under another id, or under none, is one more.
TEST_F(RewardsTest, ASpinUnderAnIdIsBookedOnceAndACopyIsAnsweredAsItWas) {
    Change([](Account& account) { account.nSpinsGranted = 3; });
    const std::int64_t before = Stored().nTotalChips;
    const HttpResponse first = Call(Get, "/spin/free?sSpinId=turn1", player.token);
    ASSERT_EQ(first.status, 200);
    const HttpResponse copy = Call(Get, "/spin/free?sSpinId=turn1", player.token);
    ASSERT_EQ(copy.status, 200);
    EXPECT_EQ(Opened(copy.body), Opened(first.body));
    EXPECT_EQ(Stored().nTotalChips, before + Opened(first.body)["slice"][1].get<int>());
    EXPECT_EQ(Stored().nSpinsGranted, 2);

    EXPECT_EQ(Call(Get, "/spin/free?sSpinId=turn2", player.token).status, 200);
    EXPECT_EQ(Call(Get, "/spin/free", player.token).status, 200);
    EXPECT_EQ(Stored().nSpinsGranted, 0);
    EXPECT_EQ(Call(Get, "/spin/free?sSpinId=turn-3", player.token).status, 400);
}

TEST_F(RewardsTest, TheSpinPackDoublesTheBookedWin) {
    Change([](Account& account) { account.eSpinPack = 1; });
    const std::int64_t before = Stored().nTotalChips;
    const Json won = Opened(Call(Get, "/spin/free", player.token).body);
    EXPECT_EQ(Stored().nTotalChips, before + 2L * won["slice"][1].get<int>());
}

TEST_F(RewardsTest, SpinAgainGrantsOneSpinWhileVideosAreLeftAndBooksNothing) {
    ASSERT_EQ(Call(Get, "/spin/free", player.token).status, 200);
    // The result's win has been reported since, and a spin again gives none of it back.
    Change([](Account& account) {
        account.nSpinVideoCap = 1;
        account.nSpinWinUnreported = 0;
    });
    const std::int64_t before = Stored().nTotalChips;

    const HttpResponse grant = Call(Get, "/player/spinAgain", player.token);
    ASSERT_EQ(grant.status, 200);
    const Json fields = Opened(grant.body);
    EXPECT_EQ(fields["dNextSpinWheel"], Stored().dNextSpinWheel);
    EXPECT_EQ(fields["nSpinVideoCap"], 0);
    EXPECT_FALSE(fields.contains("slice"));
    EXPECT_EQ(Stored().nTotalChips, before);

    EXPECT_EQ(Call(Get, "/player/spinAgain", player.token).status, 422);
    EXPECT_EQ(Call(Get, "/spin/free", player.token).status, 200);
    EXPECT_EQ(Call(Get, "/spin/free", player.token).status, 422);
}

// A spin won by a video from the result of a free spin has the game report that win again, as offline coins.
TEST_F(RewardsTest, AFreeSpinWinReportedAgainAfterASpinAgainIsBookedOnce) {
    Change([](Account& account) { account.eSpinPack = 1; });
    const std::int64_t before = Stored().nTotalChips;
    const int won = 2 * Opened(Call(Get, "/spin/free", player.token).body)["slice"][1].get<int>();
    ASSERT_EQ(Call(Get, "/player/spinAgain", player.token).status, 200);
    const auto report = [&](int chips) {
        const Json fields = {{"nChips", chips}};
        ASSERT_EQ(Call(Put, "/player/profile", player.token, Sealed(fields)).status, 200);
    };
    // Until the game reports it, the total lacks it.
    EXPECT_EQ(Stored().nTotalChips, before);
    // The shown win and 40 coins of offline play, in one report: the 40 are booked.
    report(won + 40);
    EXPECT_EQ(Stored().nTotalChips, before + won + 40);
    // Only once.
    report(won);
    EXPECT_EQ(Stored().nTotalChips, before + 2L * won + 40);

    // The shown win less 30 coins lost offline: the 30 go.
    clock.Advance(Rewards::kFreeSpinEvery);
    const std::int64_t lost = Stored().nTotalChips;
    const int third = 2 * Opened(Call(Get, "/spin/free", player.token).body)["slice"][1].get<int>();
    ASSERT_EQ(Call(Get, "/player/spinAgain", player.token).status, 200);
    report(third - 30);
    EXPECT_EQ(Stored().nTotalChips, lost + third - 30);

    // A win that the game has reported since (the result was closed, then a video spin asked for from the
    // wheel) is not taken off the coins reported after.
    clock.Advance(Rewards::kFreeSpinEvery);
    const std::int64_t second = Stored().nTotalChips;
    const int next = 2 * Opened(Call(Get, "/spin/free", player.token).body)["slice"][1].get<int>();
    report(50);
    ASSERT_EQ(Call(Get, "/player/spinAgain", player.token).status, 200);
    report(100);
    EXPECT_EQ(Stored().nTotalChips, second + next + 150);

    // Also when what it reported held no coins.
    clock.Advance(Rewards::kFreeSpinEvery);
    Change([](Account& account) { account.nSpinVideoCap = 1; });
    const std::int64_t counted = Stored().nTotalChips;
    const int last = 2 * Opened(Call(Get, "/spin/free", player.token).body)["slice"][1].get<int>();
    ASSERT_EQ(Call(Put, "/player/profile", player.token, Sealed({{"LCW", 1}})).status, 200);
    ASSERT_EQ(Call(Get, "/player/spinAgain", player.token).status, 200);
    report(100);
    EXPECT_EQ(Stored().nTotalChips, counted + last + 100);

    // The shown win less as much lost offline: nothing is reported, and nothing of the win stays booked.
    clock.Advance(Rewards::kFreeSpinEvery);
    Change([](Account& account) { account.nSpinVideoCap = 1; });
    const std::int64_t even = Stored().nTotalChips;
    ASSERT_EQ(Call(Get, "/spin/free", player.token).status, 200);
    ASSERT_EQ(Call(Get, "/player/spinAgain", player.token).status, 200);
    EXPECT_EQ(Stored().nTotalChips, even);
    report(20);
    EXPECT_EQ(Stored().nTotalChips, even + 20);
}

TEST_F(RewardsTest, ALevelIsRewardedOnce) {
    const Account before = Stored();
    EXPECT_EQ(Call(Get, "/rv/level", player.token).status, 422);
    Change([](Account& account) { account.nLevel = 2; });
    EXPECT_EQ(Call(Get, "/rv/level", player.token).status, 200);
    EXPECT_EQ(Call(Get, "/rv/level", player.token).status, 422);
    EXPECT_EQ(Stored().nTotalChips, before.nTotalChips + Rewards::kLevelCoins);
    EXPECT_EQ(Stored().nTotalGems, before.nTotalGems + Rewards::kLevelGems);
}

TEST_F(RewardsTest, TheDailyBonusIsBookedOnceADayAndTravelsInOnePush) {
    const std::int64_t before = Stored().nTotalChips;
    // A new player's first day brings none.
    EXPECT_EQ(Pushed(*Connect(player.token))["bonus"]["nConsecutive"], 0);
    EXPECT_EQ(Stored().nTotalChips, before);

    // As if the last bonus had come yesterday in the server's zone.
    const DateTime yesterday = clock.UtcNow() + std::chrono::seconds(19800) - std::chrono::days(1);
    const auto cameYesterday = [&](Account& account) {
        account.dLastBonus = FormatDate(yesterday, "%Y-%m-%d");
    };
    Change(cameYesterday);
    const Json first = Pushed(*Connect(player.token));
    EXPECT_EQ(first["bonus"]["nConsecutive"], 1);
    EXPECT_EQ(first["bonus"]["nAmount"], 100);
    EXPECT_EQ(first["nTotalChips"], before + 100);

    EXPECT_EQ(Pushed(*Connect(player.token))["bonus"]["nConsecutive"], 0);
    EXPECT_EQ(Opened(Call(Get, "/player/profile", player.token).body)["bonus"]["nConsecutive"], 0);
    EXPECT_EQ(Stored().nTotalChips, before + 100);

    Change(cameYesterday);
    EXPECT_EQ(Pushed(*Connect(player.token))["bonus"]["nConsecutive"], 2);
    EXPECT_EQ(Stored().nTotalChips, before + 300);
}

// A push reaches a game that cannot read it as well as one that can: such a game asks for its profile, saying
// so, and gets what the push brought once.
TEST_F(RewardsTest, TheBonusOfAPushThatTheGameCouldNotReadComesOnceWithTheProfileItAsksFor) {
    const std::int64_t before = Stored().nTotalChips;
    Change([&](Account& account) {
        account.dLastBonus =
            FormatDate(clock.UtcNow() + std::chrono::seconds(19800) - std::chrono::days(1), "%Y-%m-%d");
    });
    const auto probe = Connect(player.token);
    ASSERT_EQ(Pushed(*probe)["bonus"]["nConsecutive"], 1);
    EXPECT_EQ(Opened(Call(Get, "/player/profile", player.token).body)["bonus"]["nConsecutive"], 0);

    const Json missed = Opened(Call(Get, "/player/profile?sMissed=userData", player.token).body);
    EXPECT_EQ(missed["bonus"]["nConsecutive"], 1);
    EXPECT_EQ(missed["nTotalChips"], before + 100);
    EXPECT_EQ(
        Opened(Call(Get, "/player/profile?sMissed=userData", player.token).body)["bonus"]["nConsecutive"], 0);
    EXPECT_EQ(Pushed(*Connect(player.token))["bonus"]["nConsecutive"], 0);
    EXPECT_EQ(Stored().nTotalChips, before + 100);
}

// Pushed while the player is offline, the profile reaches nobody: the bonus that it granted waits for a push
// that does.
TEST_F(RewardsTest, ADailyBonusGrantedWhileThePlayerIsOfflineComesWithTheNextConnection) {
    Change([&](Account& account) {
        account.dLastBonus =
            FormatDate(clock.UtcNow() + std::chrono::seconds(19800) - std::chrono::days(1), "%Y-%m-%d");
    });
    const std::string receipt = JsonText(
        {{"Store", "LocalTestStore"}, {"TransactionID", "t-1"}, {"ProductId", "com.brimvale.coins.100000"}});
    ASSERT_EQ(Call(Post, "/iap/purchase", player.token,
                   Sealed({{"receipt", receipt}, {"productId", "com.brimvale.coins.100000"}}))
                  .status,
              200);
    EXPECT_EQ(Opened(Call(Get, "/player/profile", player.token).body)["bonus"]["nConsecutive"], 0);

    EXPECT_EQ(Pushed(*Connect(player.token))["bonus"]["nConsecutive"], 1);
    EXPECT_EQ(Pushed(*Connect(player.token))["bonus"]["nConsecutive"], 0);
}

}  // namespace
}  // namespace Tarvelo::StandIn
