#include "economy/spin/SpinWheel.h"
#include "economy/spin/SpinWheelApi.h"
#include "economy/spin/SpinWheelUIManager.h"
#include "tests/support/BuddiesAndChallenges.h"
#include "tests/support/Purchases.h"

namespace Tarvelo {
namespace {

struct PurchaseFate {
    const char* name;
    Fate fate;
};

// The first coin pack bought online, its confirmation meeting the case's fate.
class PurchaseMeetingAFate : public Purchase, public testing::WithParamInterface<PurchaseFate> {
protected:
    int before = 0;
    std::int64_t accountBefore = 0;

    void BuyTheFirstPack() {
        LaunchOnline();
        before = Coins();
        accountBefore = Account().nTotalChips;
        Wire().faults.Script({FaultRule::Request, kPurchase, GetParam().fate});
        AskForCoins();
        game->Press("BtnBuy");
    }
};

class PurchaseUnderFaults : public PurchaseMeetingAFate {};

// Whatever becomes of the confirmation, the pack is shown at once, booked once, and until then queued.
TEST_P(PurchaseUnderFaults, IsBookedOnceAndShownAsBooked) {
    BuyTheFirstPack();
    game->Wait(70);
    EXPECT_EQ(Coins(), before + kFirstCoinPack);
    EXPECT_EQ(Account().nTotalChips + (Queued() == 1 ? kFirstCoinPack : 0), accountBefore + kFirstCoinPack);
    game->Restart();
    game->ReachMainMenu();
    game->Wait(20);
    EXPECT_EQ(Account().nTotalChips, accountBefore + kFirstCoinPack);
    EXPECT_EQ(Coins(), before + kFirstCoinPack);
    EXPECT_EQ(Queued(), 0U);
}

class PurchaseRefused : public PurchaseMeetingAFate {};

// The confirmation of a pack is refused, and the server has not booked it: the server's totals taken as the
// profile is asked for, after the refusal or while the confirmation travelled, lack it, and the wallet keeps
// it on top. The next flush, which a push brings, books it, and the wallet has it once.
TEST_P(PurchaseRefused, StaysInTheWalletUnderTheServersTotals) {
    BuyTheFirstPack();
    ASSERT_TRUE(game->WaitUntil([] { return Queued() == 1; }, 3));
    game->Wait(0.5);
    PlayerDataHandler::Send4in1Request();
    game->Wait(5);
    EXPECT_EQ(Coins(), before + kFirstCoinPack);
    Server().profiles.PushUserData(Profile()._id);
    game->Wait(5);
    EXPECT_EQ(Queued(), 0U);
    EXPECT_EQ(Account().nTotalChips, accountBefore + kFirstCoinPack);
    EXPECT_EQ(Coins(), before + kFirstCoinPack);
}

INSTANTIATE_TEST_SUITE_P(Moments, PurchaseRefused,
                         testing::Values(PurchaseFate{"BeforeTheProfile", {.isRefused = true}},
                                         PurchaseFate{"AfterTheProfile",
                                                      {.delay = FromSeconds(3), .isRefused = true}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A refund's push brings the server's totals, which lack a later pack whose confirmation was refused: the
// wallet keeps that pack on top, as it does under a profile.
TEST_F(Purchase, ARefusedPackStaysInTheWalletUnderARefundsTotals) {
    LaunchOnline();
    const int before = Coins();
    const auto accountBefore = Account().nTotalChips;
    AskForCoins();
    game->Press("BtnBuy");
    ASSERT_TRUE(game->WaitUntil([&] { return Account().nTotalChips == accountBefore + kFirstCoinPack; }, 5));
    game->Wait(1);
    const std::string booked = Server().database.Run("SELECT transaction_id FROM purchases")[0][0];
    Wire().faults.Script({FaultRule::Request, kPurchase, {.isRefused = true}});
    AskForCoins();
    game->Press("BtnBuy");
    ASSERT_TRUE(game->WaitUntil([] { return Queued() == 1; }, 3));
    game->Wait(1);
    ASSERT_EQ(Coins(), before + 2 * kFirstCoinPack);
    ASSERT_TRUE(Server().purchases.Refund(Profile()._id, booked));
    game->Wait(5);
    EXPECT_EQ(Coins(), before + kFirstCoinPack);
}

INSTANTIATE_TEST_SUITE_P(Fates, PurchaseUnderFaults,
                         testing::Values(PurchaseFate{"late", {.delay = FromSeconds(10)}},
                                         PurchaseFate{"timedout", {.delay = FromSeconds(40)}},
                                         PurchaseFate{"lost", {.isLost = true}},
                                         PurchaseFate{"refused", {.isRefused = true}},
                                         PurchaseFate{"garbled", {.isGarbled = true}},
                                         PurchaseFate{"doubled", {.isDoubled = true}}),
                         [](const auto& info) { return std::string(info.param.name); });

class SpinJourney : public ServerJourney {
protected:
    static SpinWheelUIManager& Wheel() {
        return Root().UIPanels[UiScreenState::SpinWheelUIScreen]->Get<SpinWheelUIManager>();
    }
};

class SpinUnderFaults : public SpinJourney, public testing::WithParamInterface<PurchaseFate> {};

// A spin whose answer is late, lost, garbled or heard twice by the server stops the wheel, leaves a way
// back, and shows the wallet that the server booked.
TEST_P(SpinUnderFaults, EndsWithAWayBackAndTheWalletAsBooked) {
    LaunchOnline();
    Wire().faults.Script({FaultRule::Request, "/spin/free", GetParam().fate});
    game->Press("SpinWheel");
    game->Press("SpinButton");
    game->Wait(50);
    EXPECT_FALSE(Wheel().rotateSpinWheel().spinFlag);
    EXPECT_FALSE(Wheel().spinWheelUI().escNotAllowed);
    for (int i = 0; i < 4 && game->Screen() != "MainMenu"; ++i) {
        game->Hit(Key::Back);
        game->Wait(2);
    }
    EXPECT_EQ(game->Screen(), "MainMenu");
    game->Wait(10);
    EXPECT_EQ(static_cast<std::int64_t>(Profile().nTotalChips),
              Account().nTotalChips + PlayerConstants::ChipsToAdd.Value());
    EXPECT_EQ(game->Errors(), 0);
}

// The player has spins won by videos, and the server handles the request of one turn of the wheel twice: it
// books one spin and one win, and answers both copies alike, so that the wheel shows what was booked.
TEST_F(SpinJourney, ASpinHandledTwiceIsBookedOnce) {
    LaunchOnline();
    Server().accounts.Update(Profile()._id, [](StandIn::Account& account) { account.nSpinsGranted = 2; });
    const std::int64_t before = Account().nTotalChips;
    Wire().faults.Script({FaultRule::Request, "/spin/free", {.isDoubled = true}});
    game->Press("SpinWheel");
    game->Press("SpinButton");
    ASSERT_TRUE(
        game->WaitUntil([] { return Wheel().Panel(SPINWHEELSTATES::SpinWheelCongratsUI).IsLive(); }, 20));
    EXPECT_EQ(Account().nSpinsGranted, 1);
    EXPECT_EQ(Account().nTotalChips, before + Wheel().winAmount);
    game->Press("SpinWheelCongratsUI/BottomObjects/BackButton");
    game->Wait(2);
    EXPECT_EQ(static_cast<std::int64_t>(Profile().nTotalChips),
              Account().nTotalChips + PlayerConstants::ChipsToAdd.Value());
}

// The socket comes back while the wheel turns, and the server's profile that it brings holds the win already,
// booked as the server answered: closing the result then adds nothing more.
TEST_F(SpinJourney, AWinInTheProfileThatCameWhileTheWheelTurnedIsPaidOnce) {
    LaunchOnline();
    game->Press("SpinWheel");
    game->Focus("SpinButton");
    game->Hit(Key::Select);
    game->Wait(0.5);
    Wire().DropConnections();
    ASSERT_TRUE(
        game->WaitUntil([] { return Wheel().Panel(SPINWHEELSTATES::SpinWheelCongratsUI).IsLive(); }, 20));
    game->Press("SpinWheelCongratsUI/BottomObjects/BackButton");
    game->Wait(10);
    EXPECT_EQ(static_cast<std::int64_t>(Profile().nTotalChips),
              Account().nTotalChips + PlayerConstants::ChipsToAdd.Value());
}

// A notice that comes in the moment between the wheel's landing and its result hides the screen: once it is
// closed, the result shows, its way out with it, and closing it pays the win that the server booked.
TEST_F(SpinJourney, AWinThatLandsAsAPopupComesIsShownWhenThePopupCloses) {
    LaunchOnline();
    game->Press("SpinWheel");
    game->Press("SpinButton");
    ASSERT_TRUE(game->WaitUntil([] { return !Wheel().rotateSpinWheel().spinFlag; }, 20));
    Server().notices.Notify(Profile()._id, {.title = "Brimvale", .message = "Thank you for playing today."});
    ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "GeneralNotificationPopup"; }, 1));
    EXPECT_FALSE(Wheel().Panel(SPINWHEELSTATES::SpinWheelCongratsUI).IsActive());
    game->Wait(1);
    game->Press("BtnOk");
    ASSERT_TRUE(
        game->WaitUntil([] { return Wheel().Panel(SPINWHEELSTATES::SpinWheelCongratsUI).IsLive(); }, 5));
    game->Press("SpinWheelCongratsUI/BottomObjects/BackButton");
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_EQ(static_cast<std::int64_t>(Profile().nTotalChips),
              Account().nTotalChips + PlayerConstants::ChipsToAdd.Value());
}

class SpinLeftAsItTurns : public SpinJourney, public testing::WithParamInterface<PurchaseFate> {};

// A sign-in on another device takes the player from the wheel to the menu while it turns, its win booked by
// the server already, and its answer come or still on its way: the wallet has the win all the same.
TEST_P(SpinLeftAsItTurns, HasTheWinInTheWallet) {
    LaunchOnline();
    Wire().faults.Script({FaultRule::Request, "/spin/free", GetParam().fate});
    game->Press("SpinWheel");
    game->Press("SpinButton");
    ASSERT_GT(Account().nTotalChips, static_cast<std::int64_t>(Profile().nTotalChips));
    Push("autoLogout", {{"reason", "multiple_login"}});
    ASSERT_TRUE(game->WaitUntil([] { return !Wheel().IsLive(); }, 5));
    game->Wait(5);
    EXPECT_EQ(static_cast<std::int64_t>(Profile().nTotalChips),
              Account().nTotalChips + PlayerConstants::ChipsToAdd.Value());
}

INSTANTIATE_TEST_SUITE_P(Answers, SpinLeftAsItTurns,
                         testing::Values(PurchaseFate{"answered", {}},
                                         PurchaseFate{"unanswered", {.delay = FromSeconds(3)}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The same with an answer that comes once the player has gone on to the other game, whose wheel has never
// been shown: there is no wheel turning to aim, and the wallet has the win.
TEST_F(SpinJourney, AnAnswerThatComesInTheOtherGameAimsNoWheel) {
    LaunchOnline();
    Wire().faults.Script({FaultRule::Request, "/spin/free", {.delay = FromSeconds(8)}});
    game->Press("SpinWheel");
    game->Press("SpinButton");
    Push("autoLogout", {{"reason", "multiple_login"}});
    ASSERT_TRUE(game->WaitUntil([] { return !Wheel().IsLive(); }, 5));
    Root().TransitToGame(Games::SNL);
    ASSERT_TRUE(
        game->WaitUntil([] { return Root().currGameType == Games::SNL && !Root().isSceneLoading; }, 5));
    game->Wait(10);
    EXPECT_EQ(static_cast<std::int64_t>(Profile().nTotalChips),
              Account().nTotalChips + PlayerConstants::ChipsToAdd.Value());
    EXPECT_EQ(game->Errors(), 0);
}

// The same with a game that ends as the wheel turns, its answer on its way: the game started again shows the
// win that the server booked, once.
TEST_F(SpinJourney, AnAnswerThatARestartCutsShortLeavesTheWinInTheWalletOnce) {
    LaunchOnline();
    Wire().faults.Script({FaultRule::Request, "/spin/free", {.delay = FromSeconds(8)}});
    game->Press("SpinWheel");
    game->Press("SpinButton");
    const std::int64_t booked = Account().nTotalChips;
    ASSERT_GT(booked, static_cast<std::int64_t>(Profile().nTotalChips));
    game->Restart();
    game->ReachMainMenu();
    ASSERT_TRUE(game->WaitUntil([] { return IsConnected() && Profile().isSynced; }, 20));
    game->Wait(10);
    EXPECT_EQ(Account().nTotalChips, booked);
    EXPECT_EQ(static_cast<std::int64_t>(Profile().nTotalChips),
              Account().nTotalChips + PlayerConstants::ChipsToAdd.Value());
    EXPECT_EQ(Root().inventoryManager->GetCoins(), static_cast<std::int64_t>(Profile().nTotalChips));
    EXPECT_EQ(game->Errors(), 0);
}

class SpinLeftForAChallenge : public BuddiesAndChallenges {};

// A challenge comes over the wheel as it turns with its win booked, and the profile asked for to bring the
// win is answered late, after the player has sat at the challenger's table and it has started: made before
// the stake was taken, that profile is left aside, and the next one brings the win.
TEST_F(SpinLeftForAChallenge, HasTheWinInTheWalletThoughTheProfileAskedForIsOlderThanTheStake) {
    LaunchOnline();
    Challenger ravi = Join("ravi-tv", "Ravi");
    OpenTable(ravi);
    game->Press("SpinWheel");
    game->Focus("SpinButton");
    game->Hit(Key::Select);
    SpinWheelApi& api = Root().Find<SpinWheelApi>("Managers/SpinWheelManager");
    ASSERT_TRUE(game->WaitUntil([&] { return api.gotSpinRewardFromServer; }, 2));
    Wire().faults.Script({FaultRule::Request, "/player/profile", {.delay = FromSeconds(6)}});
    Invite(ravi);
    ASSERT_EQ(game->Screen(), "NewChallengePopUp");
    game->Press("PopupElements/BtnAccept");
    ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "WaitingForPlayerScreen"; }, 3));
    StartTable(ravi);
    game->Wait(10);
    EXPECT_EQ(static_cast<std::int64_t>(Profile().nTotalChips),
              Account().nTotalChips + PlayerConstants::ChipsToAdd.Value());
}

struct CrossingPush {
    const char* name;
    double pushLate;
    double answerLate;
    // The push grants the day's bonus, which travels in it alone.
    bool hasBonus = false;
};

class SpinCrossedByAPush : public SpinJourney, public testing::WithParamInterface<CrossingPush> {};

// A push of the profile that the server made just before it booked a spin comes late: after the spin's
// answer, while the wheel turns or once the result has paid the win, or before a late answer. Its totals
// lack the win, which the wallet has all the same, once.
TEST_P(SpinCrossedByAPush, LeavesTheWinInTheWallet) {
    LaunchOnline();
    const CrossingPush crossing = GetParam();
    Wire().faults.Script({FaultRule::ToGame, "userData", {.delay = FromSeconds(crossing.pushLate)}});
    Wire().faults.Script({FaultRule::Request, "/spin/free", {.delay = FromSeconds(crossing.answerLate)}});
    game->Press("SpinWheel");
    game->Focus("SpinButton");
    if (crossing.hasBonus)
        Server().accounts.Update(Profile()._id, [](StandIn::Account& account) { account.dLastBonus = ""; });
    Server().profiles.PushUserData(Profile()._id);
    game->Hit(Key::Select);
    ASSERT_TRUE(
        game->WaitUntil([] { return Wheel().Panel(SPINWHEELSTATES::SpinWheelCongratsUI).IsLive(); }, 20));
    game->Press("SpinWheelCongratsUI/BottomObjects/BackButton");
    game->Wait(25);
    EXPECT_EQ(static_cast<std::int64_t>(Profile().nTotalChips),
              Account().nTotalChips + PlayerConstants::ChipsToAdd.Value());
}

INSTANTIATE_TEST_SUITE_P(Moments, SpinCrossedByAPush,
                         testing::Values(CrossingPush{"WhileTheWheelTurns", 1, 0},
                                         CrossingPush{"AfterTheResult", 20, 0},
                                         CrossingPush{"BeforeALateAnswer", 1, 3},
                                         CrossingPush{"WithTheDaysBonus", 1, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class LevelRewardCrossedByAPush : public ServerJourney, public testing::WithParamInterface<CrossingPush> {};

// A level's reward, which the game adds to its wallet itself once the server has booked it, crossed by a push
// of the profile: one made just before the booking and heard after the answer lacks the reward, and one made
// just after it and heard before a late answer holds it already. The wallet has it once.
TEST_P(LevelRewardCrossedByAPush, LeavesTheRewardInTheWalletOnce) {
    LaunchOnline();
    const CrossingPush crossing = GetParam();
    Server().accounts.Update(Profile()._id, [](StandIn::Account& account) { account.nLevel = 2; });
    OpenScreen(UiScreenState::LevelUpPopUp);
    game->Wait(1.5);
    Wire().faults.Script({FaultRule::ToGame, "userData", {.delay = FromSeconds(crossing.pushLate)}});
    Wire().faults.Script({FaultRule::Request, "/rv/level", {.delay = FromSeconds(crossing.answerLate)}});
    const bool isPushFirst = crossing.answerLate == 0;
    if (isPushFirst) Server().profiles.PushUserData(Profile()._id);
    game->Focus("OkayBtn");
    game->Hit(Key::Select);
    if (!isPushFirst) {
        game->Wait(0.5);
        ASSERT_EQ(Account().nLevelRewarded, 2);
        Server().profiles.PushUserData(Profile()._id);
    }
    game->Wait(6);
    ASSERT_EQ(Account().nLevelRewarded, 2);
    EXPECT_EQ(static_cast<std::int64_t>(Profile().nTotalChips),
              Account().nTotalChips + PlayerConstants::ChipsToAdd.Value());
    EXPECT_EQ(static_cast<std::int64_t>(Profile().nTotalGems),
              Account().nTotalGems + PlayerConstants::GemsToAdd.Value());
}

INSTANTIATE_TEST_SUITE_P(Moments, LevelRewardCrossedByAPush,
                         testing::Values(CrossingPush{"MadeBeforeHeardAfter", 2, 0},
                                         CrossingPush{"MadeAfterHeardBefore", 0, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Fates, SpinUnderFaults,
                         testing::Values(PurchaseFate{"late", {.delay = FromSeconds(10)}},
                                         PurchaseFate{"timedout", {.delay = FromSeconds(40)}},
                                         PurchaseFate{"lost", {.isLost = true}},
                                         PurchaseFate{"garbled", {.isGarbled = true}},
                                         PurchaseFate{"doubled", {.isDoubled = true}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Tarvelo
