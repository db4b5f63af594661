#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "shell/Shell.h"
#include "shell/root/GameControllers.h"
#include "tests/support/Journey.h"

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

}  // namespace
}  // namespace Tarvelo
