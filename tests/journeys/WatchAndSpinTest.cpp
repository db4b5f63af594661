/*
 * Drives the watch-a-video offer from its message to the wheel, the reward popup and the close.
 * The popup node is switched on directly, and the video's outcome is fed in through AdCallback, so
 * no real ad has to play. The win must show up both in the profile's chips and in the pending
 * ChipsToAdd, and the static spinOn flag must stay set until the reward popup has been closed. Two
 * smaller tests cover the particle count and a popup whose buttons must leave the coins alone.
 */
#include "ads/AdController.h"
#include "data/prefs/PlayerConstants.h"
#include "economy/rewards/RewardPopup.h"
#include "economy/spin/WatchAndSpin.h"
#include "economy/wallet/CurrencyAnimation.h"
#include "engine/ui/Input.h"
#include "shell/root/GameControllers.h"
#include "tests/support/ServerJourney.h"

namespace Tarvelo {
namespace {

class WatchAndSpinJourney : public ServerJourney {
protected:
    static Node& Popup() { return Root().currentGameController->Find("CanvasResultScreens/WatchNSpin"); }
};

TEST_F(WatchAndSpinJourney, AVideoBringsTheWheelWhoseWinIsCreditedOnceAndEndsTheTurn) {
    LaunchOnline();
    Popup().SetActive(true);
    game->Wait(0.5);
    EXPECT_TRUE(WatchAndSpin::spinOn);
    EXPECT_EQ(game->TextAt("Panel/TxtMessage"), "Get back lobby amount");

    // A video that is closed early leaves the offer as it was.
    Popup().Get<WatchAndSpin>().AdCallback(AdStatus::CLOSED);
    EXPECT_TRUE(Popup().Find("Panel").IsLive());
    Popup().Get<WatchAndSpin>().AdCallback(AdStatus::REWARDED);
    EXPECT_FALSE(Popup().Find("Panel").IsLive());
    EXPECT_TRUE(Popup().Find("SpinWheel/Wheel").IsLive());

    // Both amounts are read before the spin, because the win is random and can be checked only as
    // a difference.
    const std::uint64_t before = Profile().nTotalChips;
    const std::int64_t pendingBefore = PlayerConstants::ChipsToAdd.Value();
    game->Press("SpinWheel/Wheel/BtnSpin");
    game->Wait(SpinWheel::kTurnSeconds + 0.5);
    ASSERT_TRUE(SpinWheel::GetInstance()->IsRewardPopupOn());
    const std::int64_t won = RewardPopup::reward;
    EXPECT_TRUE(RewardPopup::isCoins);
    EXPECT_EQ(game->TextAt("RewardPopup/Panel/TxtReward"), std::to_string(won));
    EXPECT_EQ(Profile().nTotalChips, before + static_cast<std::uint64_t>(won));
    EXPECT_EQ(PlayerConstants::ChipsToAdd.Value(), pendingBefore + won);
    // The turn is not over while the reward is still on show; closing the reward ends it.
    EXPECT_TRUE(WatchAndSpin::spinOn);

    game->Press("RewardPopup/Panel/BtnClose");
    const auto& flights = Root().currentGameController->uiManager().Get<CurrencyAnimation>();
    EXPECT_EQ(flights.Particles(CurrencyType::CHIPS).size(),
              static_cast<std::size_t>(RewardPopup::Particles(won)));
    game->Wait(RewardPopup::kHideDelay + 0.5);
    EXPECT_FALSE(WatchAndSpin::spinOn);
    EXPECT_FALSE(Popup().IsActive());
    // Closing the reward must not credit it a second time.
    EXPECT_EQ(Profile().nTotalChips, before + static_cast<std::uint64_t>(won));
}

TEST(RewardPopupTest, FliesOneParticleForEachCoinFromTenToFifty) {
    // The count is clamped: 5 is raised to 10, 30 stays, and 300 is cut to 50.
    EXPECT_EQ(RewardPopup::Particles(5), 10);
    EXPECT_EQ(RewardPopup::Particles(30), 30);
    EXPECT_EQ(RewardPopup::Particles(300), 50);
}

TEST_F(WatchAndSpinJourney, TheCongratulationPopupChangesNothing) {
    LaunchOnline();
    Screens().TransitionToSingleState(UiScreenState::CongratulationPopup);
    game->Wait(1);
    const std::uint64_t coins = Profile().nTotalChips;
    game->Press("PopupBg/CoinsRewards/TglEnglish");
    game->Press("PopupBg/BtnClaim");
    EXPECT_EQ(Profile().nTotalChips, coins);
    EXPECT_EQ(Screens().currState, UiScreenState::CongratulationPopup);
    EXPECT_EQ(game->State()["errors"], 0);
}

}  // namespace
}  // namespace Tarvelo
