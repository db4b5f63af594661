// The monkey's invariants on plays whose outcome is known: what they find must be a fault of the game.
#include "ads/AdController.h"
#include "ads/AdmobHandler.h"
#include "data/prefs/PlayerConstants.h"
#include "economy/spin/SpinWheelUIManager.h"
#include "economy/store/PurchaseQueues.h"
#include "engine/ui/Selection.h"
#include "shell/screens/LoadingOverlay.h"
#include "tests/support/Purchases.h"
#include "tools/drive/Invariants.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/PlayLudo.h"
#include "tools/drive/Strangers.h"

namespace Tarvelo {
namespace {

class InvariantsJourney : public Purchase {
protected:
    // The monkey's name of where the player is.
    std::string Place() const {
        return fmt::format("{}|{}|{}|{}", NameOf(Root().currGameType), game->Screen(), game->MatchState(),
                           Service<Selection>().TopScreen().Path());
    }

    // Lets `seconds` pass, checking every frame, or all of them as after a step; the first fault found.
    std::string CheckFramesFor(Invariants& invariants, double seconds, bool isStep = false) {
        std::string fault;
        game->WaitUntil(
            [&] {
                fault = isStep ? invariants.CheckStep(Place()) : invariants.CheckFrame(Place());
                return !fault.empty();
            },
            seconds);
        return fault;
    }

    static SpinWheelUIManager& Wheel() {
        return Root().UIPanels[UiScreenState::SpinWheelUIScreen]->Get<SpinWheelUIManager>();
    }
};

// A screen that has offered a way out for long and then takes it away for a moment, as the wheel does while
// it turns, is without one only from that moment on.
TEST_F(InvariantsJourney, AWayOutTakenAwayLateOnTheSameScreenCountsFromWhenItWent) {
    LaunchOnline();
    Invariants invariants(*game);
    game->Press("SpinWheel");
    EXPECT_EQ(CheckFramesFor(invariants, 45), "");
    game->Focus("SpinButton");
    game->Hit(Key::Select);
    ASSERT_TRUE(Wheel().spinWheelUI().escNotAllowed);
    EXPECT_EQ(CheckFramesFor(invariants, 10), "");
    EXPECT_GT(invariants.checks["1 a way out"], 0);
}

// The walk home gives a screen that waits on the server as long as the invariants do: a spin whose answer
// is twelve seconds late holds the wheel with nothing to press, and the walk home then leaves it.
TEST_F(InvariantsJourney, TheWalkHomeWaitsOutAScreenThatWaitsOnTheServer) {
    LaunchOnline();
    game->Press("SpinWheel");
    Wire().faults.Script({FaultRule::Request, "/spin/free", {.delay = FromSeconds(12)}});
    game->Focus("SpinButton");
    game->Hit(Key::Select);
    game->Wait(0.5);
    ASSERT_TRUE(NavigableControls().empty());
    EXPECT_EQ(WalkHome(*game, [](const std::string&) {}), "");
    EXPECT_EQ(game->Screen(), "MainMenu");
}

// The walk home checks nothing on its way, and ends where the player has a way out: a screen reached again
// after it, and without a way out for a moment as it opens, counts from then, not from a lock before the
// walk.
TEST_F(InvariantsJourney, AWalkHomeEndsTheLockThatCameBeforeIt) {
    LaunchOnline();
    Invariants invariants(*game);
    game->Press("SpinWheel");
    Wire().faults.Script({FaultRule::Request, "/spin/free", {.delay = FromSeconds(12)}});
    game->Focus("SpinButton");
    game->Hit(Key::Select);
    EXPECT_EQ(CheckFramesFor(invariants, 1), "");
    ASSERT_EQ(WalkHome(*game, [](const std::string&) {}), "");
    invariants.WayOutTaken();
    game->Wait(30);
    game->Focus("SpinWheel");
    game->Hit(Key::Select);
    EXPECT_EQ(CheckFramesFor(invariants, 2), "");
}

// A push may change the screen as the walk home takes an action, and the walk then knows that action as one
// that leads elsewhere than it does: a buddy request that came as Yes was chosen on a local match's quit
// question took its place, and once it closed, the walk knew that question's Yes as tried and found no way
// out of the match.
TEST_F(InvariantsJourney, TheWalkHomeTakesAgainAnActionThatAPushMisled) {
    LaunchOnline();
    Ludo::StartMatch(Ludo::DescribeMatch(GameMode::localTeamUp, 4));
    ASSERT_TRUE(game->WaitUntil([&] { return game->MatchState() == "PLAY"; }, 10));
    bool isPushed = false;
    const auto note = [&](const std::string& action) {
        if (!action.ends_with("QuitGame/ImgBgExit/Buttons/BtnYes") || std::exchange(isPushed, true)) return;
        Server().sockets.Push(Profile()._id, "newBuddyRequest",
                              Json{{"sName", "Budi"}, {"_buddyId", "budi-1"}});
    };
    EXPECT_EQ(WalkHome(*game, note), "");
    EXPECT_TRUE(isPushed);
    EXPECT_EQ(game->Screen(), "MainMenu");
}

// A video that never loads holds the loading overlay until the ad network's time-out, and its Retry then
// seeks it once more: each wait is short, and the Retry and Back between them are a way out, however often
// the player retries.
TEST_F(InvariantsJourney, AVideoSoughtAgainByRetryIsAWaitOfItsOwn) {
    LaunchOnline();
    Invariants invariants(*game);
    // The video asked for at the start has loaded: the one now gone is never found again.
    game->Wait(AdNetwork().loadSeconds + 0.5);
    AdNetwork().fill = LocalAdNetwork::Fill::Never;
    Root().GetNode().Find<AdmobHandler>("Managers/AdController/Admob").video.adStatus = AdStatus::NONE;
    game->Press("WatchCoinVideoButton");
    ASSERT_TRUE(GameUIHandler::instance->IsShowingLoader());
    for (int retries = 0; retries < 3; ++retries) {
        EXPECT_EQ(CheckFramesFor(invariants, AdController::instance->adLoadingTimeOut + 1), "") << retries;
        ASSERT_TRUE(GameUIHandler::instance->IsRetryOn()) << retries;
        game->Press("LoadingPanel/BtnRetry");
        ASSERT_TRUE(GameUIHandler::instance->IsShowingLoader()) << retries;
    }
    EXPECT_GT(invariants.checks["1 a way out"], 0);
}

// A second spin pack, bought while the first is owned, is booked as a transaction of its own and changes
// nothing on the account: the game's success is no booking lost.
TEST_F(InvariantsJourney, APurchaseOfWhatIsOwnedAlreadyIsBookedThoughNoTotalChanges) {
    LaunchOnline();
    Invariants invariants(*game);
    for (const char* transaction : {"spin-1", "spin-2"}) {
        StoreSpinPackPurchaseProcessToServer::setSpinPackIAPInQueue(
            transaction, "com.brimvale.spinpack",
            Json{{"Store", "LocalTestStore"},
                 {"TransactionID", transaction},
                 {"ProductId", "com.brimvale.spinpack"}}
                .dump());
        SpinPackQueue().Flush();
        ASSERT_TRUE(game->WaitUntil([] { return SpinPackQueue().Entries().empty(); })) << transaction;
        EXPECT_EQ(CheckFramesFor(invariants, 2, true), "") << transaction;
    }
    EXPECT_EQ(Account().eSpinPack, 1);
    EXPECT_EQ(invariants.checks["4 bookings"], 2);
}

// A coin pack is credited as the store completes it; refused on its way to the server, its confirmation
// waits in the queue for the next connection, and the coins are pending until then, not a wallet that is
// ahead of the server's.
TEST_F(InvariantsJourney, APurchaseRefusedOnItsWayIsPendingWhileItWaitsInItsQueue) {
    LaunchOnline();
    Invariants invariants(*game);
    const std::int64_t before = Account().nTotalChips;
    Wire().faults.Script({FaultRule::Request, kPurchase, {.isRefused = true}});
    AskForCoins();
    game->Press("BtnBuy");
    EXPECT_EQ(CheckFramesFor(invariants, 20, true), "");
    EXPECT_GT(invariants.checks["2 wallet"], 0);
    ASSERT_EQ(Queued(), 1U);
    EXPECT_EQ(Account().nTotalChips, before);
}

// The same pack whose confirmation's answer is lost: the server has booked it, and its push has brought the
// totals that hold it, though it stays queued while every answer is lost. It is pending no more.
TEST_F(InvariantsJourney, APurchaseBookedWhoseAnswerWasLostIsNotPendingAgain) {
    LaunchOnline();
    Invariants invariants(*game);
    const std::int64_t before = Account().nTotalChips;
    Wire().faults.Script({FaultRule::Request, kPurchase, {.isLost = true}, FaultRule::kAlways});
    AskForCoins();
    game->Press("BtnBuy");
    EXPECT_EQ(CheckFramesFor(invariants, 20, true), "");
    EXPECT_GT(invariants.checks["2 wallet"], 0);
    ASSERT_EQ(Queued(), 1U);
    EXPECT_EQ(Account().nTotalChips, before + kFirstCoinPack);
}

// The server books a free spin's win as it answers, and the game as its result is left: a player who looks
// at the result for long holds a wallet short of the server's by the win shown, and no more. Left by spinning
// again, the win is reported once more as pending, which the server keeps from booking twice.
class InvariantsOnAWin : public InvariantsJourney, public testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(Ways, InvariantsOnAWin, testing::Bool(),
                         [](const auto& info) { return info.param ? "SpunAgain" : "Closed"; });

TEST_P(InvariantsOnAWin, AWinShownAndNotYetPaidCountsAsPending) {
    const bool isSpunAgain = GetParam();
    LaunchOnline();
    Invariants invariants(*game);
    const std::int64_t before = Account().nTotalChips;
    game->Press("SpinWheel");
    game->Focus("SpinButton");
    game->Hit(Key::Select);
    ASSERT_TRUE(
        game->WaitUntil([] { return Wheel().Panel(SPINWHEELSTATES::SpinWheelCongratsUI).IsLive(); }, 20));
    ASSERT_GT(Account().nTotalChips, before);
    EXPECT_EQ(CheckFramesFor(invariants, 20, true), "");
    EXPECT_GT(invariants.checks["2 wallet"], 0);
    // Counted once: paid, the win is no longer pending.
    if (isSpunAgain) {
        game->Press("SpinWheelCongratsUI/ReawardPopup/BtnSpinAgain");
        Wheel().AdCallbackHandler(AdStatus::REWARDED);
        ASSERT_GT(PlayerConstants::ChipsToAdd.Value(), 0);
    } else {
        game->Press("SpinWheelCongratsUI/BottomObjects/BackButton");
    }
    EXPECT_EQ(CheckFramesFor(invariants, 20, true), "");
}

// A stake answers a room request of the game and a payout a table at which it sat; the server is made to
// take a stake and to pay out for nothing that the game did, and each is reported.
TEST_F(InvariantsJourney, AStakeWithoutARoomRequestAndAPayoutForATableNeverSatAtAreReported) {
    LaunchOnline();
    Invariants invariants(*game);
    SetUpPublicLudoTable(2, 0, 250);
    OpenScreen(UiScreenState::WaitingForPlayerScreenOMP2p);
    ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "GameState"; }, 30));
    EXPECT_EQ(CheckFramesFor(invariants, 1, true), "");
    EXPECT_EQ(invariants.checks["4 stakes"], 1);
    const StandIn::Table* asked = Server().tables.TableOf(Profile()._id);
    ASSERT_NE(asked, nullptr);
    // Left, the table books the player's loss as a payout of nothing.
    Root().socketHandler->CallEmit("leave", Json{{"_tableId", asked->id}});
    EXPECT_EQ(CheckFramesFor(invariants, 1, true), "");
    ASSERT_EQ(Account().aLastGame._tableId, asked->id);
    EXPECT_EQ(invariants.checks["4 payouts"], 1);

    const StandIn::Account other = Server().accounts.Get(Join("tv-other").id);
    StandIn::Table& unasked = Server().tables.Open({.stake = 100, .seatCount = 2});
    unasked.seats.push_back({.player = Account()});
    unasked.seats.push_back({.player = other});
    Server().referee.Start(unasked);
    EXPECT_THAT(CheckFramesFor(invariants, 1, true),
                testing::HasSubstr("took a stake of 100 at table " + unasked.id));

    Server().accounts.Update(Profile()._id, [](StandIn::Account& account) {
        account.aLastGame = {._tableId = "never-sat-at", .iWonAmount = 180, .sSysFlag = "won_game"};
    });
    EXPECT_THAT(CheckFramesFor(invariants, 1, true),
                testing::HasSubstr("paid out 180 for table never-sat-at"));
}

// A seat that the menu does not show is unseen however often the socket's upkeep passes, and also beneath a
// popup over the menu, which hides no table.
TEST_F(InvariantsJourney, ASeatUnseenOnTheMenuIsReportedAlsoUnderAPopup) {
    LaunchOnline();
    const StandIn::Account other = Server().accounts.Get(Join("tv-other").id);
    for (const bool isUnderPopup : {false, true}) {
        SCOPED_TRACE(isUnderPopup ? "under a popup" : "on the menu");
        Invariants invariants(*game);
        StandIn::Table& table = Server().tables.Open({.stake = 100, .seatCount = 4});
        // Filled by nobody, as the other players have yet to come.
        table.dueAt = DateTime::max();
        table.seats.push_back({.player = other});
        table.seats.push_back({.player = Account()});
        const std::string tableId = table.id;
        if (isUnderPopup) OpenScreen(UiScreenState::PlayerStatisticsPopup);
        game->Wait(1);
        ASSERT_EQ(game->Screen(), isUnderPopup ? "PlayerStatisticsPopup" : "MainMenu");
        EXPECT_THAT(CheckFramesFor(invariants, 50, true),
                    testing::HasSubstr("held the player at waiting table " + tableId));
        Server().tables.TableOf(Profile()._id)->status = StandIn::TableStatus::Destroyed;
    }
}

// The monkey checks between its steps, and a step may be long, as its walk home is: a table that starts and
// is left between two checks has its stake seen only in its payout, which then answers the room request.
TEST_F(InvariantsJourney, ATableStartedAndLeftBetweenTwoChecksAnswersItsRoomRequest) {
    LaunchOnline();
    Invariants invariants(*game);
    SetUpPublicLudoTable(2, 0, 250);
    OpenScreen(UiScreenState::WaitingForPlayerScreenOMP2p);
    ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "GameState"; }, 30));
    const StandIn::Table* table = Server().tables.TableOf(Profile()._id);
    ASSERT_NE(table, nullptr);
    const std::string tableId = table->id;
    Root().socketHandler->CallEmit("leave", Json{{"_tableId", tableId}});
    ASSERT_TRUE(game->WaitUntil([&] { return Account().aLastGame._tableId == tableId; }, 5));
    EXPECT_EQ(CheckFramesFor(invariants, 1, true), "");
    EXPECT_EQ(invariants.checks["4 payouts"], 1);

    // That request is answered now: a second payout unseen answers nothing.
    Server().accounts.Update(Profile()._id, [](StandIn::Account& account) {
        account.aLastGame = {._tableId = "never-sat-at", .iWonAmount = 0, .sSysFlag = "lost_game"};
    });
    EXPECT_THAT(CheckFramesFor(invariants, 1, true), testing::HasSubstr("paid out 0 for table never-sat-at"));
}

// A second device of the player's signs in, and the server tells this game "autoLogout": whatever the account
// gets meanwhile, as the day's bonus pushed to that device, this game hears of only when it next takes the
// server's totals, also once that device has gone. Until then its wallet is no fault; from then on it is.
TEST_F(InvariantsJourney, AWalletBehindWhatAnotherDeviceOfThePlayerGotIsNoFaultUntilTheTotalsCome) {
    LaunchOnline();
    Invariants invariants(*game);
    Strangers others(Wire(), Service<Clock>(), Service<Settings>());
    others.Act(StrangerAct::AutoLogout);
    ASSERT_EQ(others.done["auto-logout"], 1);
    ASSERT_TRUE(game->WaitUntil(
        [&] {
            others.Poll();
            return GamePlayPrefs::isAutoLogoutFire.Get() == 1;
        },
        2));
    Server().accounts.Update(Profile()._id, [](StandIn::Account& account) { account.nTotalChips += 1000; });
    std::string fault;
    game->WaitUntil(
        [&] {
            others.Poll();
            fault = invariants.CheckStep(Place());
            return !fault.empty();
        },
        20);
    EXPECT_EQ(fault, "");

    PlayerDataHandler::Run().is4in1AlreadyCalled = 2;
    Bus().EmitUpdateUserGameDataGlobal();
    ASSERT_TRUE(
        game->WaitUntil([this] { return Root().inventoryManager->GetCoins() == Account().nTotalChips; }, 10));
    EXPECT_EQ(CheckFramesFor(invariants, 2, true), "");
    Server().accounts.Update(Profile()._id, [](StandIn::Account& account) { account.nTotalChips += 500; });
    EXPECT_THAT(CheckFramesFor(invariants, 20, true), testing::HasSubstr("quiet moments the game has held"));
}

// The same, when the game restarts after the other device took its pushes: the new run counts the totals it
// takes afresh, and once it has taken them a wallet gone wrong is a fault again.
TEST_F(InvariantsJourney, AWalletGoneWrongAfterARestartThatTookTheTotalsIsAFault) {
    LaunchOnline();
    Invariants invariants(*game);
    Strangers others(Wire(), Service<Clock>(), Service<Settings>());
    others.Act(StrangerAct::AutoLogout);
    ASSERT_TRUE(game->WaitUntil(
        [&] {
            others.Poll();
            EXPECT_EQ(invariants.CheckStep(Place()), "");
            return GamePlayPrefs::isAutoLogoutFire.Get() == 1;
        },
        2));
    EXPECT_EQ(CheckFramesFor(invariants, 1, true), "");

    game->Restart();
    game->ReachMainMenu();
    ASSERT_TRUE(game->WaitUntil([] { return IsConnected() && Profile().isSynced; }, 20));
    ASSERT_TRUE(
        game->WaitUntil([this] { return Root().inventoryManager->GetCoins() == Account().nTotalChips; }, 10));
    EXPECT_EQ(CheckFramesFor(invariants, 2, true), "");
    Server().accounts.Update(Profile()._id, [](StandIn::Account& account) { account.nTotalChips += 500; });
    EXPECT_THAT(CheckFramesFor(invariants, 20, true), testing::HasSubstr("quiet moments the game has held"));
}

}  // namespace
}  // namespace Tarvelo
