#include "ads/AdController.h"
#include "data/prefs/PlayerConstants.h"
#include "economy/rewards/DailyRewardPopup.h"
#include "economy/wallet/CurrencyAnimation.h"
#include "engine/base/Strings.h"
#include "engine/ui/Input.h"
#include "shell/root/GameControllers.h"
#include "shell/screens/LoadingOverlay.h"
#include "tests/support/ServerJourney.h"

namespace Tarvelo {
namespace {

class DailyRewardJourney : public ServerJourney {
protected:
    void Show(int day, int amount) {
        Profile().bonus = DailyBonusServerData{day, amount};
        OpenScreen(UiScreenState::DailyRewardPopup);
        game->Wait(1);
    }
    static CurrencyAnimation& Flights() {
        return Root().currentGameController->uiManager().Get<CurrencyAnimation>();
    }
    static DailyRewardPopup& Popup() {
        return Root().UIPanels[UiScreenState::DailyRewardPopup]->Get<DailyRewardPopup>();
    }
};

TEST_F(DailyRewardJourney, TheDoubleUpIsPaidAsPendingAndEachShowingCountsItsOwnTotal) {
    LaunchOnline();
    const std::uint64_t coins = Profile().nTotalChips;
    const std::int64_t pending = PlayerConstants::ChipsToAdd.Value();
    Show(3, 500);
    EXPECT_EQ(game->TextAt("DayCountBg/Text"), "DAY 3");
    EXPECT_EQ(game->TextAt("TxtDynamicValues"), "500 coins");
    EXPECT_EQ(game->TextAt("Bg/TxtValues"), "Next Day Bonus: 400 Coins");
    EXPECT_EQ(Popup().totalReward, 500);

    Popup().RewardVideoCallback(AdStatus::REWARDED);
    EXPECT_EQ(game->TextAt("TxtDynamicValues"), "500 x 2 = 1,000 coins");
    EXPECT_EQ(Popup().totalReward, 1000);
    game->Hit(Key::Back);
    // The total flies to the menu's wallet, whose number counts up to the balance.
    EXPECT_EQ(Flights().Particles(CurrencyType::CHIPS).size(), 50U);
    game->Wait(1);
    EXPECT_EQ(Screens().currState, UiScreenState::MainMenu);
    game->Wait(1);
    EXPECT_EQ(game->TextAt("BtnCoinStore/TxtCoinValue"),
              FormatAmount(static_cast<std::int64_t>(Profile().nTotalChips)));
    // The bonus was in the balance already; the doubling is this device's own.
    EXPECT_EQ(Profile().nTotalChips, coins + 500);
    EXPECT_EQ(PlayerConstants::ChipsToAdd.Value(), pending + 500);
    EXPECT_EQ(Profile().bonus->nConsecutive, 0);

    Show(1, 100);
    EXPECT_EQ(Popup().totalReward, 100);
    EXPECT_EQ(game->TextAt("Bg/TxtValues"), "Next Day Bonus: 200 Coins");
    game->Press("RewardPopup/BtnClose");
    EXPECT_EQ(Profile().nTotalChips, coins + 500);
}

// The menu starts the advertisements once the socket is up, or its wait for the socket has run out. A menu
// left before, while the server is slow to accept the socket, does not take that start along: the video of
// a double-up asked for once the socket is up loads and pays, and the loading overlay goes.
TEST_F(DailyRewardJourney, AVideoLoadsAfterTheMenuWasLeftBeforeTheSocketCameUp) {
    LaunchOnline();
    Wire().faults.Script({FaultRule::Connect, "", {.delay = FromSeconds(25)}});
    game->Restart();
    game->ReachMainMenu();
    ASSERT_FALSE(IsConnected());
    OpenScreen(UiScreenState::PlayerStatisticsPopup);
    game->Wait(1);
    GoBack();
    ASSERT_TRUE(game->WaitUntil([] { return IsConnected() && Profile().isSynced; }, 40));
    game->Wait(1);
    Show(2, 300);
    game->Press("RewardPopup/BtnDouble");
    game->Wait(8);
    EXPECT_FALSE(GameUIHandler::instance->IsShowingLoader() || GameUIHandler::instance->IsRetryOn());
    EXPECT_EQ(game->TextAt("TxtDynamicValues"), "300 x 2 = 600 coins");
    EXPECT_EQ(game->Errors(), 0);
}

TEST(DailyRewardTest, TheNextDayComesFromTheListWithinItsEnds) {
    const std::vector<int> amounts = {100, 200, 300};
    EXPECT_EQ(DailyReward::NextDayAmount(amounts, 1), 200);
    EXPECT_EQ(DailyReward::NextDayAmount(amounts, 9), 300);
    EXPECT_EQ(DailyReward::NextDayAmount(amounts, -1), 100);
    EXPECT_EQ(DailyReward::NextDayAmount({}, 3), 0);
}

}  // namespace
}  // namespace Tarvelo
