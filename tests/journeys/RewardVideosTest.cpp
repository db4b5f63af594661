/*
 * Plays the reward videos through the menus, popups and store tiles as a player would, and checks
 * what they pay, what is left of the cycle and which screen and focus remain. Most tests take the
 * balance before a video and compare the difference after it, so they don't depend on the wallet
 * the game starts with. Cycles and countdowns are carried across restarts that also move the time
 * on, which is how hours pass within a test. Coins and diamonds follow different rules: reopening
 * the coin popup with no countdown stored fills its cycle, while the diamond cycle stays used up
 * until its countdown has run out. The closing tests drive the wallet's animations directly, with
 * no video.
 */
#include "ads/AdController.h"
#include "ads/AdmobHandler.h"
#include "data/prefs/Constant.h"
#include "data/prefs/Pref.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/static/GameDataHandler.h"
#include "economy/videos/WatchedCoinsVideo.h"
#include "economy/videos/WatchedGemsVideo.h"
#include "economy/wallet/CurrencyAnimation.h"
#include "economy/wallet/InventoryManager.h"
#include "engine/base/DateTime.h"
#include "engine/base/Strings.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Selection.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/root/GameControllers.h"
#include "shell/time/CountdownTimers.h"
#include "tests/support/Journey.h"

namespace Tarvelo {
namespace {

// Every test begins on the main menu of a launched game, two seconds in. The balances come from
// the inventory manager and the diamond counter from its stored value, so they can be read
// whichever screen is open.
class RewardVideos : public Journey {
protected:
    void SetUp() override { LaunchToMenu().Wait(2); }

    // Plays the video to its end by waiting for it.
    void Watch(const char* button) {
        // Nothing is pressed after the button, so a caller sees the payment and the screen that
        // follow from a video left to end by itself. The 4.5 seconds on top of the video's own
        // length leave room for what comes before and after it; a shorter wait could read the
        // balance too early.
        game->Press(button);
        game->Wait(AdNetwork().videoSeconds + 4.5);
    }
    static std::int64_t Gems() { return Root().inventoryManager->GetDiamonds(); }
    static std::int64_t Coins() { return Root().inventoryManager->GetCoins(); }
    static int GemCounter() { return GemVideos::StoredCounter(); }
    void OpenFromMenu(int state) {
        // Going by the main menu closes whatever popup was open, so the next one is entered as a
        // new visit. That matters because the rising rewards belong to a visit: staying on the
        // popup goes on to the next reward, while this starts again at the first.
        Screens().TransitionToSingleState(MainMenuState());
        game->Wait(0.3);
        OpenScreen(state);
        game->Wait(0.5);
    }
};

// Follows one diamond cycle from full to used up and back to full. The counter goes 3, 2, 1, 0
// while the payments rise 2, 3, 4, and the countdown begins once the last video is used.
TEST_F(RewardVideos, ThreeGemVideosPayTwoThreeAndFourAndComeBackAfterFourHoursAndARestart) {
    OpenFromMenu(UiScreenState::WatchedGemVideoPopup);
    EXPECT_EQ(game->TextAt("TxtGetDiamonds"), "Get 2 Diamonds");
    ExpectFitForTheSofa();
    std::vector<std::int64_t> paid;
    std::vector<std::string> next;
    for (int video = 0; video < 3; ++video) {
        const std::int64_t before = Gems();
        Watch("BtnWatchAgain");
        paid.push_back(Gems() - before);
        // Read after the payment, the label already names the next reward: once 2 diamonds are
        // paid it says 3.
        next.push_back(Root()
                           .UIPanels[UiScreenState::WatchedGemVideoPopup]
                           ->Find<Text>("Main/BtnWatchAgain/TxtGetDiamonds")
                           .GetText());
    }
    EXPECT_EQ(paid, (std::vector<std::int64_t>{2, 3, 4}));
    // Not rewritten after the last entry of the table.
    EXPECT_EQ(next, (std::vector<std::string>{"Get 3 Diamonds", "Get 4 Diamonds", "Get 4 Diamonds"}));
    EXPECT_EQ(GemCounter(), 0);
    EXPECT_TRUE(game->TextAt("Timer/TxtTimer"));
    // Only the hours and minutes are compared, because some seconds of the four hours have gone by
    // the time the text is read.
    EXPECT_THAT(*game->TextAt("Timer/TxtTimer"), testing::StartsWith("03:59:"));
    // With the cycle used up the watch button gives way to the countdown, so no fourth video can
    // be started here.
    EXPECT_FALSE(Root().UIPanels[UiScreenState::WatchedGemVideoPopup]->Find("Main/BtnWatchAgain").IsLive());
    game->Press("BtnGetIt");
    EXPECT_EQ(game->Screen(), "MainMenu");

    // Still used up after a restart within the four hours: the popup opens on its way back.
    game->Restart(std::chrono::hours(2));
    game->ReachMainMenu();
    OpenFromMenu(UiScreenState::WatchedGemVideoPopup);
    EXPECT_EQ(GemCounter(), 0);
    // Two of the four hours passed during the restart, so a little under two remain. The second
    // restart takes off two more, and with the seconds played in between the countdown is over.
    EXPECT_THAT(game->TextAt("Timer/TxtTimer").value_or(""), testing::StartsWith("01:59:"));

    // Past the four hours the cycle is full, and the popup stays open.
    game->Restart(std::chrono::hours(2));
    game->ReachMainMenu();
    OpenFromMenu(UiScreenState::WatchedGemVideoPopup);
    EXPECT_EQ(game->Screen(), "WatchedGemVideoPopup");
    EXPECT_EQ(GemCounter(), 3);
    EXPECT_EQ(game->TextAt("Count/TxtCount"), "3");
    const std::int64_t before = Gems();
    Watch("BtnWatchAgain");
    // The refilled cycle pays 2 again and not the 4 it ended on.
    EXPECT_EQ(Gems() - before, 2);
}

// The reward depends on the visit, the counter on the cycle. Two visits with one video each pay 2
// and 2, not 2 and 3, yet both count, leaving 1 of the 3.
TEST_F(RewardVideos, AReopenedGemPopupStartsAgainAtTheFirstRewardAndAnAbandonedVideoPaysNothing) {
    OpenFromMenu(UiScreenState::WatchedGemVideoPopup);
    Watch("BtnWatchAgain");
    OpenFromMenu(UiScreenState::WatchedGemVideoPopup);
    std::int64_t before = Gems();
    Watch("BtnWatchAgain");
    EXPECT_EQ(Gems() - before, 2);

    before = Gems();
    game->Press("BtnWatchAgain");
    game->Wait(1);
    // Back after one second leaves the video before its end. Neither the balance nor the counter
    // may move, and the focus has to return to the button so that the player can try again from
    // the remote.
    game->Hit(Key::Back);
    game->Wait(0.5);
    EXPECT_EQ(Gems(), before);
    EXPECT_EQ(GemCounter(), 1);
    EXPECT_EQ(game->Screen(), "WatchedGemVideoPopup");
    EXPECT_EQ(game->FocusPath(), "UiManager/WatchedGemVideoPopup/Main/BtnWatchAgain");
}

// The loader that shows while the video comes holds the focus meanwhile, so none is left to give back.
TEST_F(RewardVideos, AVideoClosedAsSoonAsItShowsLeavesTheFocusOnThePopupItCovered) {
    OpenFromMenu(UiScreenState::PurchaseAdsPopup);
    game->Focus("BtnWatch");
    game->Hit(Key::Select);
    // Asserted and not just expected, since the next Select goes to whatever holds the focus;
    // unless that is the close button, the rest of the test would check something else.
    ASSERT_TRUE(
        game->WaitUntil([this] { return game->FocusPath() == "Advertisements/Video/Frame/BtnClose"; }, 3));
    game->Hit(Key::Select);
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "PurchaseAdsPopup");
    EXPECT_EQ(game->FocusPath(), "UiManager/PurchaseAdsPopup/ImgBg/BtnWatch");
}

// Stores a used-up cycle with a short countdown under the popup's own timer id, then lets two
// minutes pass over a restart. The popup isn't opened afterwards, so the refill to 3 must come
// from showing the tile.
TEST_F(RewardVideos, TheDiamondTileRefillsAnExpiredCycleOnItsFirstShowing) {
    Prefs().SetInt(GemVideos::counterKey, 0);
    DeviceTimer& timer = Root().UIPanels[UiScreenState::WatchedGemVideoPopup]->GetOrAdd<DeviceTimer>();
    timer.StartTimer(60, {}, GemVideos::gemVideoTimerId);
    game->Restart(std::chrono::minutes(2));
    game->ReachMainMenu();
    Root().UIPanels[UiScreenState::MainMenu]->Instantiate("economy/videos/PanelDiamondReward");
    game->Wait(0.1);
    EXPECT_EQ(GemCounter(), 3);
}

// The menu button plays the first video and lands on the popup, where two more use up the cycle.
// With a first reward of 100 and an increment of 50, the three would pay 100, 100 and 150.
TEST_F(RewardVideos, TheMenuButtonPaysThroughThePopupAndEachVideoOfAVisitPaysMore) {
    const auto& reward = GameDataHandler::Get_VideoAd_InitIncrMax();
    EXPECT_EQ(game->TextAt("WatchCoinVideoButton/ImgBg/TxtInfo"), fmt::format("{} COINS", reward[0]));
    std::int64_t before = Coins();
    Watch("WatchCoinVideoButton");
    EXPECT_EQ(game->Screen(), "WatchedCoinsVideoPopup");
    EXPECT_EQ(Coins() - before, reward[0]);

    // The first video of the cycle ended its 0-hour countdown at once; the next ones pay more.
    before = Coins();
    Watch("BtnWatchAgain");
    EXPECT_EQ(Coins() - before, reward[0]);
    before = Coins();
    Watch("BtnWatchAgain");
    EXPECT_EQ(Coins() - before, reward[0] + reward[1]);
    EXPECT_EQ(WatchedCoinsVideo::State().videoCounter, 0);
    // With the counter at 0, a further video on this visit would shorten the countdown in place of
    // paying coins.
    EXPECT_TRUE(WatchedCoinsVideo::State().reduceTimerInstead);
    ExpectFitForTheSofa();

    // Back to the menu with the flight of the coins, and the wallet counted up to the balance.
    game->Press("Main/BtnClose");
    EXPECT_EQ(game->Screen(), "MainMenu");
    // The wallet text counts up over many frames, so it equals the balance only after the flight
    // and the count have ended.
    game->Wait(2);
    EXPECT_EQ(game->TextAt("BtnCoinStore/TxtCoinValue"), FormatAmount(Coins()));
}

TEST_F(RewardVideos, ACoinVideoAfterARefilledCyclePaysCoinsInsteadOfShorteningACountdown) {
    OpenFromMenu(UiScreenState::WatchedCoinsVideoPopup);
    for (int video = 0; video < 3; ++video) Watch("BtnWatchAgain");
    // The test means something only if the first visit really ended in the shortening mode.
    // Reopening must then both refill the counter to 3 and leave that mode, which the payment of
    // the first reward shows.
    ASSERT_TRUE(WatchedCoinsVideo::State().reduceTimerInstead);
    game->Press("Main/BtnClose");

    OpenFromMenu(UiScreenState::WatchedCoinsVideoPopup);
    EXPECT_EQ(WatchedCoinsVideo::State().videoCounter, 3);
    const std::int64_t before = Coins();
    Watch("BtnWatchAgain");
    EXPECT_EQ(Coins() - before, GameDataHandler::Get_VideoAd_InitIncrMax()[0]);
}

// Tells apart three outcomes: a video given up, one watched to the end, and a restart after it.
// Only the second turns the ads off, and the restart turns them on again.
TEST_F(RewardVideos, TheRemoveAdsVideoHoldsForTheRunOnly) {
    game->Press("BtnRemoveAds");
    EXPECT_EQ(game->Screen(), "PurchaseAdsPopup");
    ExpectFitForTheSofa();
    // Given up half way, it changes nothing.
    game->Press("BtnWatch");
    game->Wait(2);
    game->Hit(Key::Back);
    game->Wait(0.5);
    EXPECT_EQ(game->Screen(), "PurchaseAdsPopup");
    EXPECT_TRUE(AdController::instance->CanShowAd());

    Watch("BtnWatch");
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_FALSE(AdController::instance->CanShowAd());
    EXPECT_FALSE(AdController::instance->IsAdAvailable(AdType::INTERSTITIAL_POST));
    // Only the ads that interrupt play are held back. Videos that the player asks for must stay
    // available, or the reward buttons would stop working for the rest of the run.
    EXPECT_TRUE(AdController::instance->IsAdAvailable(AdType::VIDEO));
    EXPECT_THAT(LoggedEvents(), testing::Contains("no_ads_video_watched"));

    game->Restart();
    game->ReachMainMenu();
    game->Wait(2);
    EXPECT_TRUE(AdController::instance->CanShowAd());
    EXPECT_TRUE(AdController::instance->IsAdAvailable(AdType::INTERSTITIAL_POST));
    game->Press("BtnRemoveAds");
    game->Hit(Key::Back);
    game->Wait(0.5);
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_THAT(LoggedEvents(), testing::Contains("no_ads_cancel"));
}

}  // namespace
}  // namespace Tarvelo

namespace Tarvelo {
namespace {

// The coin counterpart of the expired diamond cycle, except that here the popup does the
// refilling: after the restart the counter is still 0, and only opening the popup brings it to 3.
// The popup must also stay open with the focus on its watch button.
TEST_F(RewardVideos, ACoinCountdownThatEndedWhileThePopupWasClosedRefillsItAndLeavesItOpen) {
    Prefs().SetInt(WatchedCoinsVideo::counterKey, 0);
    DeviceTimer& timer = Root().UIPanels[UiScreenState::WatchedCoinsVideoPopup]->GetOrAdd<DeviceTimer>();
    timer.StartTimer(60, {}, WatchedCoinsVideo::coinVideoTimerId);
    game->Restart(std::chrono::minutes(2));
    game->ReachMainMenu();
    EXPECT_EQ(WatchedCoinsVideo::State().videoCounter, 0);
    OpenFromMenu(UiScreenState::WatchedCoinsVideoPopup);
    EXPECT_EQ(game->Screen(), "WatchedCoinsVideoPopup");
    EXPECT_EQ(WatchedCoinsVideo::State().videoCounter, 3);
    EXPECT_EQ(game->FocusPath(), "UiManager/WatchedCoinsVideoPopup/Main/BtnWatchAgain");
}

// The purchase is stood in for by its stored flag alone, followed by a restart. If the first
// reward were 100, the video would pay 200 and the text would read "100 x 2 = 200 coins".
TEST_F(RewardVideos, TheVideoPackDoublesWhatAVideoPaysAndSaysSo) {
    Prefs().SetInt(WatchedCoinsVideo::prefsVideoPackBought, 1);
    game->Restart();
    game->ReachMainMenu();
    game->Wait(2);
    OpenFromMenu(UiScreenState::WatchedCoinsVideoPopup);
    EXPECT_TRUE(game->TextAt("TxtBonus"));
    EXPECT_FALSE(Root().UIPanels[UiScreenState::WatchedCoinsVideoPopup]->Find("Main/BtnVideoPack").IsLive());
    const int initial = GameDataHandler::Get_VideoAd_InitIncrMax()[0];
    const std::int64_t before = Coins();
    Watch("BtnWatchAgain");
    EXPECT_EQ(Coins() - before, 2 * initial);
    EXPECT_EQ(game->TextAt("Reward/TxtReward"), fmt::format("{} x 2 = {} coins", initial, 2 * initial));
}

// The store's free tiles, played by keys from the main menu's wallet buttons.
TEST_F(RewardVideos, TheStoresFreeCoinTilePaysOnceThroughThePopupAndGoesWhenTheCycleIsUsedUp) {
    const int initial = GameDataHandler::Get_VideoAd_InitIncrMax()[0];
    game->Press("ObjectOnTop/BtnCoinStore");
    ASSERT_EQ(game->Screen(), "Store");
    // Placed when the store is first shown.
    Node& tile =
        Root().UIPanels[UiScreenState::Store]->Find("ScrollView/CoinsContent/Viewport/Content/PanelFreeCoin");
    EXPECT_EQ(game->TextAt("PanelFreeCoin/Count/TxtCount"), "3");
    ExpectFitForTheSofa();

    std::int64_t before = Coins();
    Watch("PanelFreeCoin/BtnBuy");
    EXPECT_EQ(game->Screen(), "WatchedCoinsVideoPopup");
    EXPECT_EQ(Coins() - before, initial);
    // The tile and the popup both take part in this one video, so the extra wait gives a second,
    // late payment time to show up.
    game->Wait(3);
    EXPECT_EQ(Coins() - before, initial) << "paid once";
    // A store entered from the main menu is passed on the way back.
    game->Press("Main/BtnClose");
    EXPECT_EQ(game->Screen(), "MainMenu");

    // With no countdown stored, each opening of the popup fills the cycle again; one visit uses it up.
    game->Press("ObjectOnTop/BtnCoinStore");
    EXPECT_EQ(game->TextAt("PanelFreeCoin/Count/TxtCount"), "2");
    // The tile shows 2 left, but its press opens the popup, which fills the cycle to 3 first. That
    // is why three videos, and not two, are needed to reach 0.
    Watch("PanelFreeCoin/BtnBuy");
    Watch("BtnWatchAgain");
    Watch("BtnWatchAgain");
    EXPECT_EQ(WatchedCoinsVideo::State().videoCounter, 0);
    game->Press("Main/BtnClose");

    // Used up, the cycle is offered again by the popup alone; the remote still reaches every control.
    game->Press("ObjectOnTop/BtnCoinStore");
    EXPECT_FALSE(tile.IsLive());
    ExpectFitForTheSofa();
    // Pressing one more control shows that the store can still be used with its free tile gone
    // from the row.
    game->Press("BtnInstallApps");
    EXPECT_EQ(game->Screen(), "CustomPromoPopup");
}

TEST_F(RewardVideos, TheStoresFreeGemTilePaysTheFirstRewardOnceAndThenShowsTheCountdown) {
    game->Press("ObjectOnTop/BtnDiamondStore");
    ASSERT_EQ(game->Screen(), "Store");
    // Opened on the gems at first, the store shows nothing of the coins row beneath.
    for (const Selectable* control : Service<Selection>().Controls())
        EXPECT_THAT(control->GetNode().Path(), testing::Not(testing::HasSubstr("CoinsContent")));
    EXPECT_EQ(game->TextAt("PanelFreeDiamond/Count/TxtCount"), "3");
    ExpectFitForTheSofa();

    std::int64_t before = Gems();
    Watch("PanelFreeDiamond/BtnBuy");
    EXPECT_EQ(game->Screen(), "WatchedGemVideoPopup");
    EXPECT_EQ(Gems() - before, 2);
    game->Wait(3);
    EXPECT_EQ(Gems() - before, 2) << "paid once";
    EXPECT_EQ(GemCounter(), 2);
    game->Press("Main/BtnClose");
    // Closing this popup leads back to the store, unlike the coin popup above, which goes on to
    // the main menu.
    EXPECT_EQ(game->Screen(), "Store");
    EXPECT_EQ(game->TextAt("PanelFreeDiamond/Count/TxtCount"), "2");

    // Each visit starts again at the first reward.
    before = Gems();
    Watch("PanelFreeDiamond/BtnBuy");
    Watch("BtnWatchAgain");
    // Opening the popup doesn't refill diamonds, so the 2 videos left are the last ones: they pay
    // 2 and 3, and the counter reaches 0 without the reward of 4.
    EXPECT_EQ(Gems() - before, 2 + 3);
    EXPECT_EQ(GemCounter(), 0);
    game->Press("BtnGetIt");
    ASSERT_EQ(game->Screen(), "Store");
    EXPECT_FALSE(game->TextAt("PanelFreeDiamond/Count/TxtCount"));
    EXPECT_THAT(game->TextAt("PanelFreeDiamond/BtnBuy/TxtTimer").value_or(""), testing::StartsWith("03:59:"));
    ExpectFitForTheSofa();

    // With no video left the tile opens the popup, on its countdown, and plays nothing.
    before = Gems();
    game->Press("PanelFreeDiamond/BtnBuy");
    // Waits longer than a whole video would run, so that one started by mistake would have had
    // time to pay.
    game->Wait(AdNetwork().videoSeconds + 2);
    EXPECT_EQ(game->Screen(), "WatchedGemVideoPopup");
    EXPECT_TRUE(game->TextAt("Timer/TxtTimer"));
    EXPECT_EQ(Gems(), before);
}

// Snakes and Ladders has its own popup state, but pays the same first reward. The popup and the
// menu button must both show 2 left after one of the three videos.
TEST_F(RewardVideos, TheSnakesAndLaddersMenuButtonPaysThroughItsOwnPopup) {
    Root().TransitToGame(Games::SNL);
    game->Wait(1);
    ASSERT_EQ(game->Screen(), "MainMenu");
    const std::int64_t before = Coins();
    Watch("WatchCoinVideoButton");
    EXPECT_EQ(game->Screen(), "SNLWatchedCoinsVideoPopup");
    EXPECT_EQ(Coins() - before, GameDataHandler::Get_VideoAd_InitIncrMax()[0]);
    EXPECT_EQ(game->TextAt("BtnWatchAgain/Counter/TxtCount"), "2");
    game->Press("Main/BtnClose");
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_EQ(game->TextAt("WatchCoinVideoButton/ImgBg/ImgCount/TxtCount"), "2");
}

// Inherits the launch to the main menu. The animation is looked up through the current game's
// controller at each call, and every flight here, diamonds included, aims at the coin wallet
// button.
class CoinFlights : public RewardVideos {
protected:
    static CurrencyAnimation& Flights() {
        return Root().currentGameController->uiManager().Get<CurrencyAnimation>();
    }
    static Node& Wallet() {
        return Root().UIPanels[UiScreenState::MainMenu]->Find("ObjectOnTop/BtnCoinStore");
    }
};

// The number of particles follows the amount up to a limit: 200 gives 50, 20 gives 20 and a
// negative amount none. The second diamond flight starts while the first is in the air, so 20
// particles and not 70 show that the old ones were removed.
TEST_F(CoinFlights, ANewFlightReplacesTheParticlesOfItsTypeAndEveryParticleGoesWhenItLands) {
    Flights().PlayToWallet(CurrencyType::GEMS, Wallet(), 200);
    game->Step();
    EXPECT_EQ(Flights().Particles(CurrencyType::GEMS).size(), 50u);
    Flights().PlayToWallet(CurrencyType::CHIPS, Wallet(), -3);
    Flights().PlayToWallet(CurrencyType::GEMS, Wallet(), 20);
    game->Step();
    EXPECT_EQ(Flights().Particles(CurrencyType::GEMS).size(), 20u);
    EXPECT_TRUE(Flights().Particles(CurrencyType::CHIPS).empty());
    game->Wait(2);
    EXPECT_TRUE(Flights().Particles(CurrencyType::GEMS).empty());

    Flights().PlayToWallet(CurrencyType::CHIPS, Wallet(), 50);
    game->Wait(0.3);
    // Cancelled 0.3 seconds in, well before landing; the particles must be gone at once, without
    // another frame.
    Flights().CancelAnimations();
    EXPECT_TRUE(Flights().Particles(CurrencyType::CHIPS).empty());
}

// Each frame adds a fiftieth of the amount, but at least half a coin. For 1000 that is 20 a frame,
// so the first text is the balance less 980 and the fiftieth is the balance. For 10 the first step
// gives the balance less 9.5, which rounds to less 9, and the nineteenth leaves half a coin, which
// rounds to the balance. For 0 the balance shows in the first frame.
TEST_F(CoinFlights, TheWalletTextCountsUpToTheBalanceInFiftyStepsOrHalves) {
    Node& text = Wallet().Find("TxtCoinValue");
    const std::int64_t balance = Profile().nTotalChips;
    // Half steps below 25: the last half step already rounds to the balance.
    struct Case {
        unsigned amount;
        std::int64_t first;
        int frames;
    };
    for (const Case& c :
         {Case{1000, balance - 1000 + 20, 50}, Case{10, balance - 10 + 1, 19}, Case{0, balance, 1}}) {
        // The dash marks a text not yet written, so frames before the first step aren't counted as
        // steps.
        SetPlainText(text, "-");
        Flights().PlayWalletText(text, c.amount, CurrencyType::CHIPS);
        std::vector<std::string> shown;
        // Stops at the first frame that shows the balance, and after 120 frames at the latest, so
        // a count that doesn't arrive fails the checks below and doesn't hang the test.
        for (int frame = 0; frame < 120 && (shown.empty() || shown.back() != FormatAmount(balance));
             ++frame) {
            game->Step();
            // Every frame is recorded even if its text repeats, as half steps do after rounding,
            // so the size counts frames and not different amounts.
            if (text.Get<Text>().GetText() != "-") shown.push_back(text.Get<Text>().GetText());
        }
        ASSERT_FALSE(shown.empty()) << c.amount;
        EXPECT_EQ(shown.front(), FormatAmount(c.first)) << c.amount;
        EXPECT_EQ(shown.back(), FormatAmount(balance)) << c.amount;
        EXPECT_EQ(static_cast<int>(shown.size()), c.frames) << c.amount;
        // The text can reach the balance by rounding before the count itself is over, so a short
        // wait lets it finish and not write into the next case.
        game->Wait(0.1);
        SetPlainText(text, FormatAmount(balance));
    }
}

}  // namespace
}  // namespace Tarvelo
