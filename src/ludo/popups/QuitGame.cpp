/*
 * Adds the Ludo match's answers to the shared quit panel. No returns to play, and Yes settles the
 * ad and the online result before the UI manager handles the quit for the mode.
 */
#include "ludo/popups/QuitGame.h"

#include "ads/AdController.h"
#include "ludo/match/InGameUIManager.h"
#include "online/ludo/ResultScreenOnline.h"
#include "shell/Shell.h"
#include "shell/widgets/SoundSwitch.h"

namespace Tarvelo {

REGISTER_COMPONENT(QuitGame);

namespace {

InGameUIManager& Ui() { return *InGameUIManager::GetInstance(); }

}  // namespace

void QuitGame::OnEnable() {
    QuitPanel::OnEnable();
    Find<SoundSwitch>("ImgBgExit/Buttons/BtnSound").SoundStatusCheck().Select();
    // The warning appears only in games run by the server.
    Find("ImgBgExit/TxtWarning").SetActive(Ui().Controller().IsServerGame());
}

void QuitGame::OnClickYes() {
    PlayClick();
    const GameMode mode = Ui().Controller().GetGameMode();
    // The two local modes are left without an ad.
    if (mode != GameMode::local && mode != GameMode::localTeamUp) Root().adController->ShowPostGameAd();
    // Comes before ModeCheckForQuit, while the match's active users are still at hand.
    if (IsOnline(mode))
        Ui().ScreenOf(INGAME_STATE::RESULT_OMP)
            .Get<ResultScreenOnline>()
            .UpdatePR(Ui().Controller().activeUsers);
    Ui().ModeCheckForQuit(mode);
}

void QuitGame::OnClickNo() {
    PlayClick();
    Ui().Controller().CheckAndShowBanner();
    Ui().TransitionToState(INGAME_STATE::PLAY);
}

}  // namespace Tarvelo
