/*
 * Opens a coach mark after a half-second wait and hides it, or cancels one that is still waiting.
 */
#include "shell/root/UiManager.h"

#include "menus/tutorial/CoachMarks.h"

namespace Tarvelo {

REGISTER_COMPONENT(UiManager);

Routine UiManager::ShowTutorialSoon(TUT_MAINMENU_SCREENS screen) {
    co_await Seconds(0.5);
    auto& tutorial = Find<TutorialMainMenuController>("TutorialMainMenu");
    tutorial.SetActive(true);
    tutorial.ShowScreen(screen);
}

void UiManager::HideTutorial() {
    Node& tutorial = Find("TutorialMainMenu");
    if (tutorial.IsActive()) tutorial.Get<TutorialMainMenuController>().HideScreen();
}

void UiManager::DropTutorial() {
    // Stopped first, since a ShowTutorialSoon still waiting would open its mark after the hiding.
    StopAllRoutines();
    HideTutorial();
}

}  // namespace Tarvelo
