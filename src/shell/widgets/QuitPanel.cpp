#include "shell/widgets/QuitPanel.h"

#include "ads/AdController.h"
#include "engine/ui/Controls.h"
#include "shell/Shell.h"

namespace Tarvelo {

void QuitPanel::OnCreate() {
    Find<Button>("ImgBgExit/Buttons/BtnYes").onClick.Add(this, &QuitPanel::OnClickYes);
    Find<Button>("ImgBgExit/Buttons/BtnNo").onClick.Add(this, &QuitPanel::OnClickNo);
}

void QuitPanel::OnEnable() {
    Root().adController->HideBanner(AdType::BANNER);
    BackKey().AddEscClickDelegate(this, &QuitPanel::OnClickNo);
    StartRoutine(ShowAd());
}

void QuitPanel::OnDisable() {
    BackKey().RemoveEscClickDelegate(this, &QuitPanel::OnClickNo);
    Root().adController->HideBanner(AdType::RECTANGLE);
}

Routine QuitPanel::ShowAd() {
    Node& holder = Find("ImgBgExit/Ad");
    holder.SetActive(Root().adController->IsAdAvailable(AdType::RECTANGLE));
    co_await Seconds(secondsBeforeAd);
    if (holder.IsActive()) Root().adController->ShowBanner(AdType::RECTANGLE);
}

}  // namespace Tarvelo
