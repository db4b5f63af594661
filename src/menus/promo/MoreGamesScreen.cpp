// The page that presents our games, in both scenes.
#include "engine/ui/Controls.h"
#include "shell/Shell.h"

namespace Tarvelo {

// Leaves the page by its button or by the back key, both through one handler that plays the click
// and goes back. The key is bound when the page is enabled and released when it is disabled.
class MoreGamesScreen final : public Component {
    void OnCreate() override { Find<Button>("BtnBack").onClick.Add(this, &MoreGamesScreen::OnClickBack); }
    void OnEnable() override { BackKey().AddEscClickDelegate(this, &MoreGamesScreen::OnClickBack); }
    void OnDisable() override { BackKey().RemoveEscClickDelegate(this, &MoreGamesScreen::OnClickBack); }

    void OnClickBack() {
        PlayClick();
        GoBack();
    }
};

REGISTER_COMPONENT(MoreGamesScreen);

}  // namespace Tarvelo
