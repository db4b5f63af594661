#include "ads/AdController.h"
#include "ads/AdmobHandler.h"
#include "data/prefs/Constant.h"
#include "data/prefs/PlayerConstants.h"
#include "data/profile/PlayerDataHandler.h"
#include "economy/spin/SpinWheel.h"
#include "economy/spin/SpinWheelModule.h"
#include "economy/spin/SpinWheelUIManager.h"
#include "economy/store/PurchaseQueues.h"
#include "economy/wallet/CurrencyAnimation.h"
#include "economy/wallet/InventoryManager.h"
#include "engine/devices/Audio.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Input.h"
#include "shell/root/GameControllers.h"
#include "tests/support/ServerJourney.h"

namespace Tarvelo {
namespace {

class SpinWheelJourney : public ServerJourney {
protected:
    static SpinWheelUIManager& Screen() {
        return Root().UIPanels[UiScreenState::SpinWheelUIScreen]->Get<SpinWheelUIManager>();
    }
    static bool Shows(SPINWHEELSTATES state) { return Screen().Panel(state).IsLive(); }

    // Spins with the server's answer forced to `value`, and waits for the landing.
    void SpinTo(int value) {
        const Json reply = {
            {"dNextSpinWheel", "2100-01-01T00:00:00.000Z"}, {"slice", {7, value}}, {"nSpinVideoCap", 3}};
        Answer("/spin/free", HttpResponse{200, Sealed(JsonText(reply)), {}});
        game->Press("SpinWheel");
        game->Press("SpinButton");
        ASSERT_TRUE(game->WaitUntil([] { return !Screen().rotateSpinWheel().spinFlag; }, 20));
        landedAt = std::fmod(Screen().rotateSpinWheel().GetNode().Rotation(), 360.0f);
        ASSERT_TRUE(game->WaitUntil([] { return Shows(SPINWHEELSTATES::SpinWheelCongratsUI); }, 3));
        Wire().intercept = {};
    }

    // A free spin taken, the wheel is opened again: the panel of the video spin comes over it.
    void SpinOnceAndOpenTheWheelAgain() {
        LaunchOnline();
        ASSERT_NO_FATAL_FAILURE(SpinTo(100));
        game->Press("SpinWheelCongratsUI/BottomObjects/BackButton");
        game->Wait(1);
        game->Press("SpinWheel");
        game->Wait(1);
    }

    // Spins whatever the server gives, and waits for the win to be shown.
    void Spin() {
        game->Press("SpinWheel");
        game->Press("SpinButton");
        ASSERT_TRUE(game->WaitUntil([] { return Shows(SPINWHEELSTATES::SpinWheelCongratsUI); }, 20));
    }

    // Spins whatever the server gives, closes the win and opens the wheel again, where the panel of the video
    // spin comes over it.
    void SpinAndOpenTheVideoSpin() {
        LaunchOnline();
        ASSERT_NO_FATAL_FAILURE(Spin());
        game->Press("SpinWheelCongratsUI/BottomObjects/BackButton");
        game->Press("SpinWheel");
        game->Wait(1);
        ASSERT_TRUE(Shows(SPINWHEELSTATES::WatchVideoSpinUI));
    }

    // A pending win goes up with the first exchange after a restart.
    void RestartUntilTheWinIsSent() {
        game->Restart();
        game->ReachMainMenu();
        ASSERT_TRUE(game->WaitUntil([] { return PlayerConstants::ChipsToAdd.Value() == 0; }, 15));
        game->Wait(2);
    }

    float landedAt = 0;
};

enum class Way { Close, BackKey, SpinAgain };

class SpinWheelExit : public SpinWheelJourney, public testing::WithParamInterface<Way> {};

INSTANTIATE_TEST_SUITE_P(Ways, SpinWheelExit, testing::Values(Way::Close, Way::BackKey, Way::SpinAgain));

TEST_P(SpinWheelExit, AFreeSpinOf300LandsOn300AndPaysItOnceWhicheverWayTheResultIsLeft) {
    const Way way = GetParam();
    {
        LaunchOnline();
        const std::uint64_t before = Profile().nTotalChips;
        const std::int64_t pendingBefore = PlayerConstants::ChipsToAdd.Value();
        SpinTo(300);
        // The pointer stands at the top: the sector of row 7 is the wheel's eighth, worth 300.
        EXPECT_EQ(SpinWheelLanding::Table()[SpinWheelLanding::RowOf(landedAt).value()].coins, 300);
        EXPECT_EQ(game->TextAt("TxtDynamicValues"), "300");

        switch (way) {
            case Way::Close: game->Press("SpinWheelCongratsUI/BottomObjects/BackButton"); break;
            case Way::BackKey:
                game->Hit(Key::Back);
                game->Wait(0.4);
                break;
            case Way::SpinAgain:
                game->Press("SpinWheelCongratsUI/ReawardPopup/BtnSpinAgain");
                Screen().AdCallbackHandler(AdStatus::REWARDED);
                EXPECT_TRUE(Shows(SPINWHEELSTATES::SpinWheelUI));
                break;
        }
        // Closed or left, the win flies to the menu's wallet; spun again, it stays for the next spin.
        EXPECT_EQ(Root()
                      .currentGameController->uiManager()
                      .Get<CurrencyAnimation>()
                      .Particles(CurrencyType::CHIPS)
                      .size(),
                  way == Way::SpinAgain ? 0U : 50U);
        game->Wait(2);
        EXPECT_EQ(Profile().nTotalChips, before + 300);
        // Kept as it was: the spin-again path books the shown win as pending.
        EXPECT_EQ(PlayerConstants::ChipsToAdd.Value() - pendingBefore, way == Way::SpinAgain ? 300 : 0);
        if (way == Way::SpinAgain) {
            // Leaving now pays nothing more.
            game->Hit(Key::Back);
            game->Wait(1);
            EXPECT_EQ(Profile().nTotalChips, before + 300);
        }
        EXPECT_EQ(game->State()["errors"], 0);
    }
}

// Back on the result, and back again on the menu at once, while the wheel's screen still shrinks away:
// the switch to the other game closes that screen, which pays the win on its way out.
// A landing leaves the wheel turned, as it then rests: as it lands and when it is opened again, it reads with
// no label on its head.
TEST_F(SpinWheelJourney, TheWheelThatALandingTurnedRestsWithNoLabelOnItsHead) {
    const auto expectUpright = [](const char* when) {
        Node& sectors = Screen().rotateSpinWheel().GetNode().Find("Sectors");
        int labels = 0;
        for (int index = 0; index < sectors.ChildCount(); ++index) {
            Node& box = sectors.Child(index).Find("RewardBox");
            if (!sectors.Child(index).IsActive()) continue;
            ++labels;
            // Which way its text runs on the screen: never leftwards.
            const Vec2 reading = box.ToWorld({1, 0}) - box.ToWorld({0, 0});
            EXPECT_GT(reading.x, -0.01f * reading.Length()) << when << ", sector " << index;
        }
        EXPECT_EQ(labels, 16) << when;
    };
    LaunchOnline();
    ASSERT_NO_FATAL_FAILURE(SpinTo(300));
    EXPECT_NEAR(landedAt, 168.5f, 0.1f) << "half round";
    expectUpright("landed");
    game->Press("SpinWheelCongratsUI/BottomObjects/BackButton");
    game->Wait(1);
    game->Press("SpinWheel");
    game->Wait(1);
    expectUpright("opened again");
}

TEST_F(SpinWheelJourney, AWinLeftForTheOtherGameAtOnceIsPaidWithoutAFault) {
    LaunchOnline();
    Root().TransitToGame(Games::SNL);
    ASSERT_TRUE(game->WaitUntil([this] { return game->Screen() == "MainMenu" && !Root().isSceneLoading; }));
    game->Wait(1);
    const std::uint64_t before = Profile().nTotalChips;
    SpinWheelUIManager& wheel = Root().UIPanels[UIState::SpinWheelUIScreen]->Get<SpinWheelUIManager>();
    game->Press("SpinWheel");
    game->Press("SpinButton");
    ASSERT_TRUE(
        game->WaitUntil([&] { return wheel.Panel(SPINWHEELSTATES::SpinWheelCongratsUI).IsLive(); }, 20));
    const int won = wheel.winAmount;
    game->Hit(Key::Back);
    ASSERT_TRUE(Screens().isInTransition);
    game->Hit(Key::Back);
    ASSERT_TRUE(game->WaitUntil([] { return Root().currGameType == Games::LUDO && !Root().isSceneLoading; }));
    game->Wait(1);
    EXPECT_EQ(Profile().nTotalChips, before + won);
}

TEST_F(SpinWheelJourney, TheSpinPackDoublesTheWinThatIsPaid) {
    LaunchOnline();
    Profile().eSpinPack = 1;
    const std::uint64_t before = Profile().nTotalChips;
    SpinTo(300);
    EXPECT_EQ(game->TextAt("TxtDynamicValues"), "300*2 = 600");
    game->Press("SpinWheelCongratsUI/BottomObjects/BackButton");
    game->Wait(1);
    EXPECT_EQ(Profile().nTotalChips, before + 600);
}

// Both panels that offer the spin pack buy it alike; each moves the focus to its own way out.
struct SpinPackOffer {
    const char* panel;
    const char* offer;
    const char* back;
};

class SpinPackPurchase : public SpinWheelJourney, public testing::WithParamInterface<SpinPackOffer> {};

INSTANTIATE_TEST_SUITE_P(Panels, SpinPackPurchase,
                         testing::Values(SpinPackOffer{"SpinWheelCongratsUI", "BottomObjects/BuySpinPack",
                                                       "BottomObjects/BackButton"},
                                         SpinPackOffer{"WatchVideoSpinUI", "BuySpinPack", "BackButton"}));

TEST_P(SpinPackPurchase, BuyingThePackOwnsItHidesTheOfferAndHasTheServerConfirmIt) {
    const SpinPackOffer where = GetParam();
    LaunchOnline();
    const std::uint64_t before = Profile().nTotalChips;
    // A spin that the server books itself: the totals that it sends after the purchase hold the win.
    Spin();
    const auto win = static_cast<std::uint64_t>(Screen().winAmount);
    if (std::string(where.panel) == "WatchVideoSpinUI") {
        // The next free spin is not due, so the video panel lies over the wheel.
        game->Press("SpinWheelCongratsUI/BottomObjects/BackButton");
        game->Wait(1);
        game->Press("SpinWheel");
        game->Wait(1);
        ASSERT_TRUE(Shows(SPINWHEELSTATES::WatchVideoSpinUI));
    }
    const std::string offer = std::string(where.panel) + "/" + where.offer;
    ASSERT_TRUE(Screen().Find(offer).IsLive());
    EXPECT_EQ(game->TextAt(offer + "/BtnBuy/TxtPrice"), "₹ 149.00");

    // A purchase of something else changes nothing.
    const PurchaseRecord coins{"com.brimvale.coins.5000", "x1", "receipt"};
    EXPECT_FALSE(Screen().TakeSpinPack(&coins));
    EXPECT_FALSE(Screen().TakeSpinPack(nullptr));
    EXPECT_EQ(Profile().eSpinPack, 0);

    game->Press(offer + "/BtnBuy");
    ASSERT_TRUE(game->TextAt("PurchaseSheet/Bg/TxtTestMark"));
    game->Press("PurchaseSheet/Bg/BtnBuy");
    game->Wait(2);
    EXPECT_EQ(Profile().eSpinPack, 1);
    EXPECT_FALSE(Screen().Find(offer).IsLive());
    EXPECT_TRUE(game->FocusPath().ends_with(std::string(where.panel) + "/" + where.back))
        << game->FocusPath();
    EXPECT_TRUE(game->WaitUntil([] { return SpinPackQueue().Entries().empty(); }));
    EXPECT_EQ(Account().eSpinPack, 1);
    EXPECT_EQ(CountOf("/iap/purchase"), 1);

    // The win already shown is paid as it was, not doubled, and once: the server's totals that came with
    // the purchase hold it.
    game->Hit(Key::Back);
    game->Wait(1);
    EXPECT_EQ(Profile().nTotalChips, before + win);
    EXPECT_EQ(static_cast<std::uint64_t>(Account().nTotalChips), before + win);
    EXPECT_EQ(game->Errors(), 0);
}

TEST_F(SpinWheelJourney, AWinLeftBySpinningAgainGrowsTheServersWalletOnceToo) {
    LaunchOnline();
    const std::int64_t accountBefore = Account().nTotalChips;
    const std::uint64_t before = Profile().nTotalChips;
    Spin();
    const int win = Screen().winAmount;
    game->Press("SpinWheelCongratsUI/ReawardPopup/BtnSpinAgain");
    Screen().AdCallbackHandler(AdStatus::REWARDED);
    game->Wait(2);
    EXPECT_EQ(PlayerConstants::ChipsToAdd.Value(), win);

    // The pending win goes up with the next exchange, after a restart.
    RestartUntilTheWinIsSent();
    EXPECT_EQ(Account().nTotalChips, accountBefore + win);
    EXPECT_EQ(Profile().nTotalChips, before + win);
    EXPECT_EQ(game->Errors(), 0);
}

// The win spun again waits among the pending coins, and an offline loss as large cancels it there: nothing
// is left to report, and the server's totals, which the next exchange brings, must not hold the win either.
TEST_F(SpinWheelJourney, AWinSpunAgainAndALossAsLargeLeaveBothWalletsWhereTheyWere) {
    LaunchOnline();
    const std::int64_t accountBefore = Account().nTotalChips;
    const std::uint64_t before = Profile().nTotalChips;
    Spin();
    const int win = Screen().winAmount;
    game->Press("SpinWheelCongratsUI/ReawardPopup/BtnSpinAgain");
    Screen().AdCallbackHandler(AdStatus::REWARDED);
    game->Wait(2);
    ASSERT_EQ(PlayerConstants::ChipsToAdd.Value(), win);
    Root().inventoryManager->RemoveCoins(win, true);
    ASSERT_EQ(PlayerConstants::ChipsToAdd.Value(), 0);

    RestartUntilTheWinIsSent();
    EXPECT_EQ(Account().nTotalChips, accountBefore);
    EXPECT_EQ(Profile().nTotalChips, before);

    // A report that comes later is booked whole.
    Root().inventoryManager->AddCoins(40, true);
    PlayerDataHandler::Send4in1Request();
    ASSERT_TRUE(game->WaitUntil([] { return PlayerConstants::ChipsToAdd.Value() == 0; }, 10));
    game->Wait(1);
    EXPECT_EQ(Account().nTotalChips, accountBefore + 40);
    EXPECT_EQ(Profile().nTotalChips, before + 40);
    EXPECT_EQ(game->Errors(), 0);
}

TEST_F(SpinWheelJourney, ASpinAgainVideoGivenUpLeavesTheWinToBePaidOnceAndALaterVideoPaysNothing) {
    LaunchOnline();
    const std::uint64_t before = Profile().nTotalChips;
    const std::int64_t pendingBefore = PlayerConstants::ChipsToAdd.Value();
    SpinTo(300);
    // The video is given up by the back key half way.
    game->Press("SpinWheelCongratsUI/ReawardPopup/BtnSpinAgain");
    game->Wait(1);
    // The sound holds while the video plays.
    EXPECT_TRUE(Service<Audio>().isPaused);
    game->Hit(Key::Back);
    game->Wait(0.5);
    EXPECT_FALSE(Service<Audio>().isPaused);
    EXPECT_TRUE(Shows(SPINWHEELSTATES::SpinWheelCongratsUI));
    game->Press("SpinWheelCongratsUI/BottomObjects/BackButton");
    // The win flies to the menu's wallet.
    EXPECT_EQ(Root()
                  .currentGameController->uiManager()
                  .Get<CurrencyAnimation>()
                  .Particles(CurrencyType::CHIPS)
                  .size(),
              50U);
    game->Wait(1);
    EXPECT_EQ(Profile().nTotalChips, before + 300);

    // The free spin is not due: a video from the panel over the wheel earns a spin, and no old win.
    game->Press("SpinWheel");
    game->Wait(1);
    ASSERT_TRUE(Shows(SPINWHEELSTATES::WatchVideoSpinUI));
    game->Press("WatchVideoSpinUI/ReawardPopup/BtnSpinAgain");
    game->Wait(AdNetwork().videoSeconds + 4.5);
    EXPECT_TRUE(Shows(SPINWHEELSTATES::SpinWheelUI));
    EXPECT_FALSE(Shows(SPINWHEELSTATES::WatchVideoSpinUI));
    EXPECT_EQ(Profile().nTotalChips, before + 300);
    EXPECT_EQ(PlayerConstants::ChipsToAdd.Value(), pendingBefore);
    EXPECT_EQ(game->Errors(), 0);
}

// The result of a free spin is closed, which pays its win, and a video from the panel over the wheel earns
// a spin: the offline coins reported next are booked whole, with no part taken for that win.
TEST_F(SpinWheelJourney, AVideoSpinFromTheWheelTakesNothingOffTheNextReport) {
    ASSERT_NO_FATAL_FAILURE(SpinAndOpenTheVideoSpin());
    game->Press("WatchVideoSpinUI/ReawardPopup/BtnSpinAgain");
    game->Wait(AdNetwork().videoSeconds + 4.5);
    ASSERT_TRUE(Shows(SPINWHEELSTATES::SpinWheelUI));

    const std::int64_t before = Account().nTotalChips;
    Root().inventoryManager->AddCoins(40, true);
    PlayerDataHandler::Send4in1Request();
    game->Wait(2);
    EXPECT_EQ(PlayerConstants::ChipsToAdd.Value(), 0);
    EXPECT_EQ(Account().nTotalChips, before + 40);
    EXPECT_EQ(static_cast<std::int64_t>(Profile().nTotalChips), Account().nTotalChips);
}

// The answer to the video spin from the panel over the wheel comes late, after the player has spun with the
// spin it earned. It brings no slice, and the win shown and paid is still the one that the spin's own answer
// told and the server booked.
TEST_F(SpinWheelJourney, ALateAnswerOfAVideoSpinLeavesTheWinOfTheSpinItEarned) {
    ASSERT_NO_FATAL_FAILURE(SpinAndOpenTheVideoSpin());
    Wire().faults.Script({FaultRule::Request, "/player/spinAgain", {.delay = FromSeconds(3)}});
    game->Press("WatchVideoSpinUI/ReawardPopup/BtnSpinAgain");
    game->Wait(AdNetwork().videoSeconds + 1);
    ASSERT_FALSE(Shows(SPINWHEELSTATES::WatchVideoSpinUI));
    const std::int64_t before = Account().nTotalChips;
    game->Press("SpinButton");
    ASSERT_TRUE(game->WaitUntil([] { return Shows(SPINWHEELSTATES::SpinWheelCongratsUI); }, 20));
    ASSERT_TRUE(game->WaitUntil([&] { return Wire().IsQuiet(); }, 10));
    EXPECT_EQ(Screen().winAmount, Account().nTotalChips - before);
    game->Press("SpinWheelCongratsUI/BottomObjects/BackButton");
    game->Wait(2);
    EXPECT_EQ(static_cast<std::int64_t>(Profile().nTotalChips),
              Account().nTotalChips + PlayerConstants::ChipsToAdd.Value());
}

TEST_F(SpinWheelJourney, AWinThatTheServersTotalsBroughtIsSpunAgainWithoutGrowingTheWalletTwice) {
    LaunchOnline();
    const std::int64_t accountBefore = Account().nTotalChips;
    Spin();
    const int win = Screen().winAmount;
    // The purchase brings the server's totals, which hold the win.
    game->Press("SpinWheelCongratsUI/BottomObjects/BuySpinPack/BtnBuy");
    game->Press("PurchaseSheet/Bg/BtnBuy");
    ASSERT_TRUE(game->WaitUntil(
        [&] { return Profile().nTotalChips == static_cast<std::uint64_t>(accountBefore + win); }, 5));

    game->Press("SpinWheelCongratsUI/ReawardPopup/BtnSpinAgain");
    game->Wait(AdNetwork().videoSeconds + 4.5);
    ASSERT_TRUE(Shows(SPINWHEELSTATES::SpinWheelUI));
    EXPECT_EQ(Profile().nTotalChips, static_cast<std::uint64_t>(accountBefore + win));
    // Still reported as the spin again's own, which the server takes off what it booked.
    EXPECT_EQ(PlayerConstants::ChipsToAdd.Value(), win);

    RestartUntilTheWinIsSent();
    EXPECT_EQ(Account().nTotalChips, accountBefore + win);
    EXPECT_EQ(Profile().nTotalChips, static_cast<std::uint64_t>(accountBefore + win));
    EXPECT_EQ(game->Errors(), 0);
}

TEST_F(SpinWheelJourney, AFailedSpinStopsTheWheelAndLeavesWithTheWayBackOpen) {
    LaunchOnline();
    Answer("/spin/free", HttpResponse{500, "", {}});
    game->Press("SpinWheel");
    game->Press("SpinButton");
    game->Wait(3);
    EXPECT_FALSE(Screen().rotateSpinWheel().spinFlag);
    EXPECT_FALSE(Screen().spinWheelUI().escNotAllowed);
    EXPECT_EQ(Screens().currState, UiScreenState::MainMenu);
    Wire().intercept = {};
    game->Press("SpinWheel");
    EXPECT_EQ(Screens().currState, UiScreenState::SpinWheelUIScreen);
    EXPECT_TRUE(Screen().spinWheelUI().Find("BackButton").IsLive());
}

TEST_F(SpinWheelJourney, TheFooterButtonWaitsForTheServerThenOffersTheSpinThenCountsDown) {
    LaunchToMenu();
    SpinWheelModule& module = *SpinWheelModule::instance;
    const auto footer = [&](const char* path) { return module.Find(path).IsLive(); };
    if (!Constant::Run().isSynced) {
        EXPECT_TRUE(footer("ParentAlpha"));
        EXPECT_TRUE(footer("BgTimmer/TxtLoading"));
    }
    ASSERT_TRUE(game->WaitUntil([] { return Constant::Run().isSynced; }));
    game->Wait(0.5);
    // A new account may spin at once.
    EXPECT_TRUE(module.IsReady());
    EXPECT_FALSE(footer("BgTimmer"));

    SpinTo(300);
    game->Press("SpinWheelCongratsUI/BottomObjects/BackButton");
    game->Wait(2);
    EXPECT_FALSE(module.IsReady());
    EXPECT_TRUE(footer("BgTimmer/TxtTimmer"));
    EXPECT_THAT(game->TextAt("SpinWheel/BgTimmer/TxtTimmer").value_or(""), testing::StartsWith("Next "));
}

TEST_F(SpinWheelJourney, AnEarlyFreeSpinIsRefusedWithTheVideoPanelOverTheWheel) {
    ASSERT_NO_FATAL_FAILURE(SpinOnceAndOpenTheWheelAgain());
    EXPECT_TRUE(Shows(SPINWHEELSTATES::WatchVideoSpinUI));
    EXPECT_FALSE(Screen().spinWheelUI().Find<Button>("SpinButton").IsInteractable());
    game->Hit(Key::Back);
    game->Wait(1);
    EXPECT_EQ(Screens().currState, UiScreenState::MainMenu);
}

// The panel over the wheel marks no control first: a video closed as soon as it shows gives the focus back
// to the panel all the same.
TEST_F(SpinWheelJourney, AVideoClosedAtOnceFromThePanelOverTheWheelLeavesAFocusThere) {
    ASSERT_NO_FATAL_FAILURE(SpinOnceAndOpenTheWheelAgain());
    ASSERT_TRUE(Shows(SPINWHEELSTATES::WatchVideoSpinUI));
    game->Focus("WatchVideoSpinUI/ReawardPopup/BtnSpinAgain");
    game->Hit(Key::Select);
    ASSERT_TRUE(
        game->WaitUntil([this] { return game->FocusPath() == "Advertisements/Video/Frame/BtnClose"; }, 3));
    game->Hit(Key::Select);
    game->Wait(1);
    EXPECT_TRUE(Shows(SPINWHEELSTATES::WatchVideoSpinUI));
    EXPECT_THAT(game->FocusPath(), testing::StartsWith("UiManager/SpinWheelUIScreen/WatchVideoSpinUI/"));
}

// A challenge came while the wheel turned: the win is shown under the challenge's popup, and must not take
// the focus from it, which the remote could not reach again.
TEST_F(SpinWheelJourney, AWinShownUnderAChallengeLeavesTheFocusOnTheChallenge) {
    LaunchOnline();
    game->Press("SpinWheel");
    game->Press("SpinButton");
    Push("newInvitation", {{"eGameType", "LUDO"}, {"vPrivateCode", "1111"}, {"iLobbyChips", 500}});
    ASSERT_EQ(game->Screen(), "NewChallengePopUp");
    ASSERT_TRUE(game->WaitUntil([] { return Shows(SPINWHEELSTATES::SpinWheelCongratsUI); }, 20));
    game->Wait(0.5);
    EXPECT_EQ(game->Screen(), "NewChallengePopUp");
    EXPECT_THAT(game->FocusPath(), testing::StartsWith("UiManager/NewChallengePopUp/"));
}

// A challenge came while a video over the wheel played: the spin it earned shows the wheel again under the
// challenge's popup, whose focus the wheel's own first control must not take.
TEST_F(SpinWheelJourney, AVideoSpinEarnedUnderAChallengeLeavesTheFocusOnTheChallenge) {
    ASSERT_NO_FATAL_FAILURE(SpinAndOpenTheVideoSpin());
    game->Press("WatchVideoSpinUI/ReawardPopup/BtnSpinAgain");
    ASSERT_TRUE(
        game->WaitUntil([this] { return game->FocusPath() == "Advertisements/Video/Frame/BtnClose"; }, 3));
    game->Wait(AdNetwork().videoSeconds - 1);
    Push("newInvitation", {{"eGameType", "LUDO"}, {"vPrivateCode", "1111"}, {"iLobbyChips", 500}});
    ASSERT_EQ(game->Screen(), "NewChallengePopUp");
    game->Wait(2);
    ASSERT_TRUE(Shows(SPINWHEELSTATES::SpinWheelUI));
    EXPECT_EQ(game->Screen(), "NewChallengePopUp");
    EXPECT_THAT(game->FocusPath(), testing::StartsWith("UiManager/NewChallengePopUp/"));
    game->Press("PopupElements/BtnClose");
    game->Wait(1);
    EXPECT_THAT(game->FocusPath(), testing::StartsWith("UiManager/SpinWheelUIScreen/"));
}

}  // namespace
}  // namespace Tarvelo
