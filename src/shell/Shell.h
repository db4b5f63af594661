// What nearly every screen needs of the shell, by short names.
#pragma once

#include "shell/SoundManager.h"
#include "shell/root/AppController.h"
#include "shell/screens/ButtonHandler.h"
#include "shell/screens/LoadUnloadPanel.h"
#include "shell/screens/ScreenStates.h"

namespace Tarvelo {

inline AppController& Root() { return *AppController::GetInstance(); }
inline LoadUnloadPanel& Screens() { return *Root().loadUnloadPanel; }
inline ButtonHandler& BackKey() { return *Root().buttonHandler; }
inline SoundManager& Sounds() { return *Root().soundManager; }

inline void PlayClick() { Sounds().PlaySFX(Sound::CLICK); }

// For a screen that both scenes have.
inline int StateOfCurrentGame(int ludoState, int snlState) {
    return Root().currGameType == Games::SNL ? snlState : ludoState;
}
inline int MainMenuState() { return StateOfCurrentGame(UiScreenState::MainMenu, UIState::MainMenu); }

// The usual screen changes. Like every change, they are refused silently during a transition.
enum class FooterIs { Shown, Hidden };
// Grows from the centre.
void OpenScreen(int state, FooterIs footer = FooterIs::Shown);
void OpenScreenAtOnce(int state, FooterIs footer = FooterIs::Shown);
// Returns to `state` without touching its back link, the screen being left shrinking away.
void GoBackTo(int state, FooterIs footer = FooterIs::Shown);
// To the screen that the current one was opened from.
void GoBack(FooterIs footer = FooterIs::Shown);
void GoBackAtOnce(FooterIs footer = FooterIs::Shown);

// Opens a web or mail address in the system. When nothing can open it, a toast says so and gives the
// address, to be visited elsewhere; the answer tells whether it opened.
bool OpenLink(const std::string& url);

}  // namespace Tarvelo
