// The root of the Ludo scene's screens.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

enum class TUT_MAINMENU_SCREENS;

class UiManager final : public Component {
public:
    // Shows a coach mark after half a second, unless it has been seen. It lies over every other screen,
    // so the screen that asked for it hides it when it goes.
    void ShowTutorial(TUT_MAINMENU_SCREENS screen) { StartRoutine(ShowTutorialSoon(screen)); }
    void HideTutorial();
    // Also one that is still to come: for a screen that goes.
    void DropTutorial();

private:
    Routine ShowTutorialSoon(TUT_MAINMENU_SCREENS screen);
};

}  // namespace Tarvelo
