// What the game reports of offline play, on a network that misbehaves: each report is booked once, and the
// wallet shows the server's totals and what is still pending, whatever befalls the upload or crosses it.
#include "data/prefs/PlayerConstants.h"
#include "economy/wallet/InventoryManager.h"
#include "tests/support/ServerJourney.h"

namespace Tarvelo {
namespace {

using namespace PlayerConstants;
using PlayerDataHandler::Send4in1Request;

constexpr const char* kProfile = "/player/profile";
constexpr int kStartingCoins = 2500;

class PendingAmountsFaults : public ServerJourney {
protected:
    static void Win(int coins) {
        Root().inventoryManager->AddCoins(coins, true);
        ++Profile().LCW;
        LCWToAdd.Add(1);
    }

    // At a quiet moment.
    void ExpectBookedOnce(int coins, int wins) {
        EXPECT_EQ(Account().nTotalChips, coins);
        EXPECT_EQ(Account().LCW, wins);
        EXPECT_EQ(Root().inventoryManager->GetCoins(), Account().nTotalChips + ChipsToAdd.Value());
        EXPECT_EQ(ChipsToAdd.Value(), 0);
        EXPECT_EQ(LCWToAdd.Get(), 0);
        EXPECT_EQ(UnsettledReport.Get(), "");
    }

    std::vector<Json> Reports() const {
        std::vector<Json> reports;
        for (const HttpRequest& request : Wire().RequestsTo(kProfile)) {
            if (request.method == HttpMethod::Put) reports.push_back(PayloadOf(request));
        }
        return reports;
    }
};

TEST_F(PendingAmountsFaults, AReportIsBookedOnceWhateverBefallsItsUpload) {
    LaunchOnline();
    const struct {
        const char* name;
        Fate fate;
        double settlesWithin;
    } cases[] = {
        {"a reply later than the time-out", {.delay = FromSeconds(35)}, 40},
        {"a lost reply", {.isLost = true}, 5},
        {"a refusal", {.isRefused = true}, 65},
        {"a reply that does not decipher", {.isGarbled = true}, 5},
        {"a request handled twice", {.isDoubled = true}, 1},
    };
    int coins = kStartingCoins;
    int wins = 0;
    for (const auto& [name, fate, settlesWithin] : cases) {
        SCOPED_TRACE(name);
        Wire().requests.clear();
        Wire().faults.Script({FaultRule::Request, kProfile, fate});
        Win(-100);
        Send4in1Request();
        game->Wait(settlesWithin);
        ExpectBookedOnce(coins -= 100, ++wins);
        const std::vector<Json> reports = Reports();
        ASSERT_FALSE(reports.empty());
        for (const Json& report : reports)
            EXPECT_EQ(report.value("sReportId", ""), reports[0].value("sReportId", "?"));
    }
}

TEST_F(PendingAmountsFaults, AReportOutlivesAKillBetweenItsUploadAndTheReply) {
    LaunchOnline();
    Wire().faults.Script({FaultRule::Request, kProfile, {.isLost = true}});
    Win(100);
    Send4in1Request();
    DataFolder onDisk(folder.Path());
    EXPECT_NE(Preferences(onDisk).GetString(UnsettledReport.key), "") << "stored before the frame ends";
    game->Wait(0.5);
    ASSERT_EQ(Account().nTotalChips, kStartingCoins + 100) << "the server has booked it";

    game->Restart();
    game->ReachMainMenu();
    Win(30);
    Send4in1Request();
    game->Wait(5);
    ExpectBookedOnce(kStartingCoins + 130, 2);
    const std::vector<Json> reports = Reports();
    ASSERT_EQ(reports.size(), 3u) << "the first again, then what came after it";
    EXPECT_EQ(reports[1].at("sReportId"), reports[0].at("sReportId"));
    EXPECT_EQ(reports[1].at("nChips"), "100");
    EXPECT_NE(reports[2].at("sReportId"), reports[0].at("sReportId"));
    EXPECT_EQ(reports[2].at("nChips"), "30");
}

TEST_F(PendingAmountsFaults, APushThatCrossesAnUploadShowsWhatTheServerHasNotBooked) {
    LaunchOnline();
    const auto shown = [] { return Root().inventoryManager->GetCoins(); };

    // Made before the upload was booked, and heard while its reply is on its way.
    Wire().faults.Script({FaultRule::ToGame, "userData", {.delay = FromSeconds(2)}});
    Wire().faults.Script({FaultRule::Request, kProfile, {.delay = FromSeconds(5)}});
    Server().profiles.PushUserData(Profile()._id);
    Win(100);
    Send4in1Request();
    EXPECT_FALSE(game->WaitUntil([&] { return shown() != kStartingCoins + 100; }, 8))
        << "the wallet never drops back to the server's old total";
    ExpectBookedOnce(kStartingCoins + 100, 1);

    // Made after it was booked, while its reply is still on its way.
    Wire().faults.Script({FaultRule::Request, kProfile, {.delay = FromSeconds(5)}});
    Win(50);
    Send4in1Request();
    game->Wait(1);
    Server().profiles.PushUserData(Profile()._id);
    EXPECT_FALSE(game->WaitUntil([&] { return shown() != kStartingCoins + 150; }, 8))
        << "nor counts the upload twice";
    ExpectBookedOnce(kStartingCoins + 150, 2);
}

// The server's reply to an upload is late, and a push that the server made after it, with more booked since,
// comes first: the late reply's older totals do not take back what the push brought, also when the server
// made both in the same moment.
TEST_F(PendingAmountsFaults, AReplyMadeBeforeAPushThatCameFirstLeavesThePushsTotals) {
    LaunchOnline();
    const auto grantAndPush = [this] {
        Server().accounts.Update(Profile()._id,
                                 [](StandIn::Account& account) { account.nTotalChips += 500; });
        Server().profiles.PushUserData(Profile()._id);
    };
    int coins = kStartingCoins;
    int wins = 0;
    for (const bool isSameMoment : {false, true}) {
        SCOPED_TRACE(isSameMoment ? "in the same moment" : "a second later");
        Wire().faults.Script({FaultRule::Request, kProfile, {.delay = FromSeconds(5)}});
        if (isSameMoment) {
            Wire().serving = [&](const HttpRequest& request, int, const std::function<void()>& handle) {
                handle();
                if (request.url.ends_with(kProfile)) grantAndPush();
            };
        }
        Win(100);
        Send4in1Request();
        game->Wait(1);
        if (!isSameMoment) grantAndPush();
        game->Wait(1);
        ASSERT_EQ(Root().inventoryManager->GetCoins(), coins += 600);
        game->Wait(5);
        Wire().serving = nullptr;
        ExpectBookedOnce(coins, ++wins);
    }
}

}  // namespace
}  // namespace Tarvelo
