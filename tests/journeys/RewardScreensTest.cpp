#include "ads/AdmobHandler.h"
#include "data/prefs/PlayerConstants.h"
#include "data/profile/PlayerDataHandler.h"
#include "economy/spin/SpinWheelUIManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "shell/Shell.h"
#include "shell/root/GameControllers.h"
#include "tests/support/Journey.h"
#include "tools/drive/EmbeddedNetwork.h"

namespace Tarvelo {
namespace {

// Seen from the sofa: every control, text and picture of the reward screens lies inside the screen's
// margin of 5 %, and they pass the sofa check in every language.
class RewardScreens : public Journey, public testing::WithParamInterface<int> {
protected:
    static std::vector<std::string> OutsideTheMargin(Node& panel) {
        const Rect screen = Root().currentGameController->uiManager().WorldBounds();
        const Vec2 margin = screen.Size() * 0.05f;
        const Rect safe{screen.min + margin, screen.max - margin};
        std::vector<std::string> outside;
        for (Node* node : panel.LiveNodes()) {
            if (!node->TryGet<Selectable>() && !node->TryGet<Text>() && !node->TryGet<Image>()) continue;
            const Rect bounds = node->WorldBounds();
            // Full-screen backdrops are the one exception. A turned node, such as a sector of the wheel,
            // has the bounds of its turned box, which reach beyond what it draws.
            if (bounds.Size().x >= screen.Size().x && bounds.Size().y >= screen.Size().y) continue;
            if (node->Rotation() != 0) continue;
            if (!safe.Contains(bounds.min) || !safe.Contains(bounds.max)) outside.push_back(node->Path());
        }
        return outside;
    }
};

INSTANTIATE_TEST_SUITE_P(Screens, RewardScreens,
                         testing::Values(UiScreenState::LevelUpPopUp, UiScreenState::DailyRewardPopup,
                                         UiScreenState::SpinWheelUIScreen,
                                         UiScreenState::WatchedCoinsVideoPopup,
                                         UiScreenState::WatchedGemVideoPopup,
                                         UiScreenState::PurchaseAdsPopup));

TEST_P(RewardScreens, KeepEverythingInsideTheMargin) {
    LaunchToMenu().Wait(2);
    OpenScreen(GetParam());
    game->Wait(1.5);
    Node& panel = *Root().UIPanels[GetParam()];
    EXPECT_THAT(OutsideTheMargin(panel), testing::IsEmpty());
    ExpectFitForTheSofa();
}

// The level-up popup of either game: its spin button opens that game's wheel and plays the video that earns
// a spin, and Okay pays what the server books, coins and diamonds, in both games alike.
class LevelUpInBothGames : public Journey, public testing::WithParamInterface<Games> {};

INSTANTIATE_TEST_SUITE_P(Games, LevelUpInBothGames, testing::Values(Games::LUDO, Games::SNL));

TEST_P(LevelUpInBothGames, SpinsOnItsOwnWheelAndPaysItsOwnReward) {
    const Games which = GetParam();
    LaunchToMenu().Wait(2);
    if (which == Games::SNL) {
        Root().TransitToGame(Games::SNL);
        ASSERT_TRUE(game->WaitUntil([] { return Screens().currState == UIState::MainMenu; }));
        game->Wait(1);
    }
    game->Embedded().Server().accounts.Update(
        Profile()._id, [](StandIn::Account& changed) { changed.nLevel = changed.nLevelRewarded + 1; });
    const int popup = StateOfCurrentGame(UiScreenState::LevelUpPopUp, UIState::LevelUpPopUp);
    const std::uint64_t coins = Profile().nTotalChips, gems = Profile().nTotalGems;
    OpenScreen(popup);
    game->Wait(1.5);
    game->Press("WatchVideoBtn");
    EXPECT_EQ(Screens().currState,
              StateOfCurrentGame(UiScreenState::SpinWheelUIScreen, UIState::SpinWheelUIScreen));
    game->Wait(AdNetwork().videoSeconds + 4.5);
    // The video earned a spin: the wheel is ready.
    SpinWheelUIManager& wheel = *SpinWheelUIManager::instance;
    EXPECT_TRUE(wheel.Panel(SPINWHEELSTATES::SpinWheelUI).IsLive());
    EXPECT_FALSE(wheel.Panel(SPINWHEELSTATES::WatchVideoSpinUI).IsLive());
    EXPECT_TRUE(wheel.Find<Button>("SpinWheelUI/SpinButton").IsInteractable());

    game->Hit(Key::Back);
    game->Wait(1);
    OpenScreen(popup);
    game->Wait(1.5);
    game->Press("OkayBtn");
    game->Wait(1);
    EXPECT_EQ(Screens().currState, MainMenuState());
    EXPECT_EQ(Profile().nTotalChips, coins + 2000);
    EXPECT_EQ(Profile().nTotalGems, gems + 5);
    EXPECT_EQ(game->Errors(), 0);
}

}  // namespace
}  // namespace Tarvelo
