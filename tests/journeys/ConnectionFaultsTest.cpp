#include "data/profile/PlayerDataHandler.h"
#include "economy/rewards/DailyRewardPopup.h"
#include "economy/wallet/InventoryManager.h"
#include "net/NetworkConstant.h"
#include "net/login/LoginManager.h"
#include "tests/support/ServerJourney.h"

namespace Tarvelo {
namespace {

// The login and the socket on a network that misbehaves: whatever befalls them, the game comes back online
// once the server answers, with one login at a time.
class ConnectionFaults : public ServerJourney {
protected:
    // Online on the settings screen, whose menu has greeted the player already.
    void LaunchOnTheSettings() {
        LaunchOnline();
        OpenScreen(UiScreenState::SettingsScreen);
        game->Wait(1);
    }

    // On the menu of a second run, which greets the player as a new one is not.
    void LaunchReturning() {
        LaunchOnline();
        game->Restart();
        game->ReachMainMenu();
        ASSERT_TRUE(game->WaitUntil([] { return IsConnected() && Profile().isSynced; }));
        game->Wait(1);
        ASSERT_EQ(game->Screen(), "MainMenu");
        Wire().requests.clear();
    }

    void Drop() {
        Wire().DropConnections();
        EXPECT_TRUE(game->WaitUntil([] { return !IsConnected(); }, 1));
    }

    // The stored token no longer opens the socket, which has dropped: only a new login brings it back.
    void RevokeTheToken() {
        Server().accounts.RevokeTokens(Profile()._id);
        Drop();
    }

    // As if the player's last bonus had been on an earlier day: the server grants one at the next connection.
    void MakeTheBonusDue() {
        Server().accounts.Update(Profile()._id,
                                 [](StandIn::Account& account) { account.dLastBonus = "2000-01-01"; });
    }
};

TEST_F(ConnectionFaults, ASlowLoginAfterARefusedTokenIsAwaitedAndNotSentAgain) {
    LaunchOnTheSettings();
    const std::string id = Profile()._id;
    Wire().faults.Script({FaultRule::Request, "/auth/guest", {.delay = FromSeconds(8)}, FaultRule::kAlways});
    RevokeTheToken();

    ASSERT_TRUE(game->WaitUntil(IsConnected, 30));
    EXPECT_EQ(CountOf("/auth/guest"), 1);
    EXPECT_THAT(Server().accounts.Ids(), testing::ElementsAre(id));
    EXPECT_EQ(game->Screen(), "SettingsScreen");
}

TEST_F(ConnectionFaults, AServerSlowToAcceptTheSocketIsWaitedForRatherThanAskedAgain) {
    LaunchOnTheSettings();
    Wire().faults.Script({FaultRule::Connect, "", {.delay = FromSeconds(8)}, FaultRule::kAlways});
    Drop();

    ASSERT_TRUE(game->WaitUntil(IsConnected, 30));
    EXPECT_LE(Wire().socketUrls.size(), 2U);
    EXPECT_EQ(game->Screen(), "SettingsScreen");
}

// The login that a refused token calls for, under each fault of its reply.
TEST_F(ConnectionFaults, EachFaultOfTheLoginEndsOnlineWithOneLoginAtATime) {
    LaunchOnTheSettings();
    const struct {
        const char* name;
        Fate fate;
        double seconds;
        int logins;
    } cases[] = {
        {"lost", {.isLost = true}, 45, 2},
        {"refused", {.isRefused = true}, 70, 2},
        {"garbled", {.isGarbled = true}, 15, 2},
        {"doubled", {.isDoubled = true}, 10, 1},
    };
    for (const auto& [name, fate, seconds, logins] : cases) {
        Wire().faults.ClearScript();
        Wire().faults.Script({FaultRule::Request, "/auth/guest", fate});
        Wire().requests.clear();
        RevokeTheToken();
        EXPECT_TRUE(game->WaitUntil(IsConnected, seconds)) << name;
        EXPECT_EQ(CountOf("/auth/guest"), logins) << name;
        EXPECT_EQ(game->Screen(), "SettingsScreen") << name;
    }
}

// The socket's way back after a drop, under each fault of its opening.
TEST_F(ConnectionFaults, EachFaultOfTheOpeningEndsOnlineWithTheStoredToken) {
    LaunchOnTheSettings();
    const struct {
        const char* name;
        FaultRule rule;
    } cases[] = {
        {"refused twice", {FaultRule::Connect, "", {.isLost = true}, 2}},
        {"accepted after the time-out", {FaultRule::Connect, "", {.delay = FromSeconds(25)}}},
        {"joining lost", {FaultRule::ToServer, "40", {.isLost = true}}},
        {"handshake lost", {FaultRule::ToGame, "pingInterval", {.isLost = true}}},
        {"welcome lost", {FaultRule::ToGame, "40{", {.isLost = true}}},
        {"welcome late", {FaultRule::ToGame, "40{", {.delay = FromSeconds(12)}}},
        {"profile lost", {FaultRule::ToGame, "userData", {.isLost = true}}},
    };
    for (const auto& [name, rule] : cases) {
        Wire().faults.ClearScript();
        Wire().faults.Script(rule);
        Wire().requests.clear();
        Drop();
        EXPECT_TRUE(game->WaitUntil(IsConnected, 35)) << name;
        game->Wait(6);
        EXPECT_TRUE(IsConnected()) << name;
        EXPECT_EQ(CountOf("/auth/"), 0) << name;
    }

    for (int drop = 0; drop < 4; ++drop) {
        Drop();
        game->WaitUntil(IsConnected, 6);
    }
    EXPECT_TRUE(game->WaitUntil(IsConnected, 15));
    EXPECT_EQ(game->Screen(), "SettingsScreen");
}

// A token that the server revokes while the game waits to reconnect costs one login.
TEST_F(ConnectionFaults, ATokenRevokedWhileTheServerIsAwayCostsOneLogin) {
    LaunchOnTheSettings();
    Wire().StopServer();
    game->Wait(12);
    Wire().StartServer();
    Server().accounts.RevokeTokens(Profile()._id);

    ASSERT_TRUE(game->WaitUntil(IsConnected, 20));
    EXPECT_EQ(CountOf("/auth/guest"), 1);
    EXPECT_EQ(game->Screen(), "SettingsScreen");
}

// The server may refuse the token of an open connection, which the game then closes itself to log in again.
TEST_F(ConnectionFaults, AConnectionOpenedAfterARefusalOnAnOpenOneStillComesBackAfterALongDrop) {
    LaunchOnTheSettings();
    const std::string oldToken = NetworkConstant::AccessToken();
    Wire().InjectFrame(R"(44{"message":"Not authorised","data":{"type":"authentication_error"}})");
    ASSERT_TRUE(game->WaitUntil([&] { return IsConnected() && NetworkConstant::AccessToken() != oldToken; }));
    EXPECT_EQ(CountOf("/auth/guest"), 1);

    Wire().StopServer();
    game->Wait(40);
    Wire().StartServer();
    EXPECT_TRUE(game->WaitUntil(IsConnected, 6));
    EXPECT_EQ(game->Screen(), "SettingsScreen");
}

TEST_F(ConnectionFaults, ADailyBonusThatComesWithAReconnectionIsShownOnTheMenu) {
    LaunchReturning();
    MakeTheBonusDue();
    Drop();

    ASSERT_TRUE(game->WaitUntil([this] { return game->Screen() == "DailyRewardPopup"; }, 15));
    game->Wait(1);
    ShootInLanguages(*game, "daily-on-reconnect");
    EXPECT_EQ(Profile().nTotalChips, static_cast<std::uint64_t>(Account().nTotalChips));
    EXPECT_EQ(game->TextAt("DayCountBg/Text"), "DAY 1");
}

// The player signs in on a second device, which gets the day's bonus, and then leaves it. This game, which
// the server serves again from then on, has the totals then, as on a connection of its own.
TEST_F(ConnectionFaults, AfterASecondDeviceHasGoneTheFirstHasTheTotalsThatItGot) {
    LaunchReturning();
    const std::int64_t before = Account().nTotalChips;
    MakeTheBonusDue();
    {
        const SocketProbe elsewhere(Service<Network>(), Origin(), NetworkConstant::AccessToken(),
                                    {"userData"});
        ASSERT_TRUE(game->WaitUntil([&] { return elsewhere.Count("userData") == 1; }, 5));
        ASSERT_GT(Account().nTotalChips, before) << "the second device has the bonus";
        game->Wait(2);
    }
    EXPECT_TRUE(
        game->WaitUntil([this] { return Root().inventoryManager->GetCoins() == Account().nTotalChips; }, 5));
    EXPECT_TRUE(IsConnected());
}

// The server books the bonus as the connection opens; a push lost with that connection must not take the
// popup with it, and the push that gets through is the last to bring it.
TEST_F(ConnectionFaults, ADailyBonusWhosePushIsLostComesWithTheNextConnectionAndOnlyThen) {
    LaunchReturning();
    const std::int64_t before = Account().nTotalChips;
    MakeTheBonusDue();
    Wire().faults.Script({FaultRule::ToGame, "userData", {.isLost = true}});
    Drop();

    ASSERT_TRUE(game->WaitUntil([this] { return game->Screen() == "DailyRewardPopup"; }, 30));
    game->Wait(1);
    EXPECT_EQ(game->TextAt("DayCountBg/Text"), "DAY 1");
    const int amount = Account().bonus.nConsecutive == 0 ? Profile().bonus->nAmount : 0;
    EXPECT_GT(amount, 0) << "the server still holds the bonus that has reached the game";
    EXPECT_EQ(Account().nTotalChips, before + amount);
    EXPECT_EQ(Profile().nTotalChips, static_cast<std::uint64_t>(Account().nTotalChips));

    game->Press("DailyRewardPopup/Parent/RewardPopup/BtnClose");
    game->Wait(1);
    Drop();
    ASSERT_TRUE(game->WaitUntil([] { return IsConnected() && Profile().isSynced; }, 15));
    game->Wait(2);
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_EQ(Account().nTotalChips, before + amount);
}

// The server counts a push that reached the game as delivered, also one that the game could not read: the
// game asks for the profile instead, and that brings the totals and the bonus, once.
TEST_F(ConnectionFaults, ADailyBonusWhosePushCannotBeReadComesWithTheProfileAskedForInstead) {
    LaunchReturning();
    MakeTheBonusDue();
    Wire().faults.Script({FaultRule::ToGame, "userData", {.isGarbled = true}});
    Drop();

    ASSERT_TRUE(game->WaitUntil([this] { return game->Screen() == "DailyRewardPopup"; }, 15));
    game->Wait(1);
    EXPECT_EQ(Profile().nTotalChips, static_cast<std::uint64_t>(Account().nTotalChips));
    EXPECT_EQ(game->TextAt("DayCountBg/Text"), "DAY 1");

    game->Press("DailyRewardPopup/Parent/RewardPopup/BtnClose");
    game->Wait(1);
    PlayerDataHandler::Send4in1Request();
    Drop();
    ASSERT_TRUE(game->WaitUntil([] { return IsConnected() && Profile().isSynced; }, 15));
    game->Wait(2);
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_EQ(Profile().nTotalChips, static_cast<std::uint64_t>(Account().nTotalChips));
}

TEST_F(ConnectionFaults, ABonusWaitsForTheMenuThroughTheProfilesThatFollowIt) {
    LaunchReturning();
    OpenScreen(UiScreenState::SettingsScreen);
    game->Wait(1);
    MakeTheBonusDue();
    Drop();
    ASSERT_TRUE(game->WaitUntil([] { return IsConnected() && DailyReward::IsDue(Profile().bonus); }, 15));
    // The server's next profile has an empty record.
    PlayerDataHandler::Send4in1Request();
    ASSERT_TRUE(game->WaitUntil([this] { return CountOf("/player/profile") > 0; }));
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "SettingsScreen");

    GoBack();
    ASSERT_TRUE(game->WaitUntil([this] { return game->Screen() == "DailyRewardPopup"; }, 5));
    game->Wait(1);
    game->Press("DailyRewardPopup/Parent/RewardPopup/BtnClose");
    game->Wait(1);
    EXPECT_FALSE(DailyReward::IsDue(Profile().bonus));
}

}  // namespace
}  // namespace Tarvelo
