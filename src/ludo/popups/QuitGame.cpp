#include "ludo/popups/QuitGame.h"

#include "ads/AdController.h"
#include "ludo/match/InGameUIManager.h"
#include "online/ludo/ResultScreenOnline.h"
#include "shell/Shell.h"
#include "shell/widgets/SoundSwitch.h"

namespace Tarvelo {

REGISTER_COMPONENT(QuitGame);

namespace {

constexpr float kTransitionSeconds = 0.2f;

InGameUIManager& Ui() { return *InGameUIManager::GetInstance(); }

}  // namespace

void QuitGame::OnCreate() {
    Find<Button>("ImgBgExit/Buttons/BtnYes").onClick.Add(this, &QuitGame::OnClickYes);
    Find<Button>("ImgBgExit/Buttons/BtnNo").onClick.Add(this, &QuitGame::OnClickNo);
}

void QuitGame::OnEnable() {
    Find<SoundSwitch>("ImgBgExit/Buttons/BtnSound").SoundStatusCheck().Select();
    Root().adController->HideBanner(AdType::BANNER);
    BackKey().AddEscClickDelegate(this, &QuitGame::OnClickNo);
    Find("ImgBgExit/TxtWarning").SetActive(Ui().Controller().IsServerGame());
    StartRoutine(ShowAd());
}

void QuitGame::OnDisable() {
    BackKey().RemoveEscClickDelegate(this, &QuitGame::OnClickNo);
    Root().adController->HideBanner(AdType::RECTANGLE);
}

Routine QuitGame::ShowAd() {
    Node& holder = Find("ImgBgExit/Ad");
    holder.SetActive(Root().adController->IsAdAvailable(AdType::RECTANGLE));
    co_await Seconds(kTransitionSeconds);
    if (holder.IsActive()) Root().adController->ShowBanner(AdType::RECTANGLE);
}

void QuitGame::OnClickYes() {
    PlayClick();
    const GameMode mode = Ui().Controller().GetGameMode();
    if (mode != GameMode::local && mode != GameMode::localTeamUp) Root().adController->ShowPostGameAd();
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
