/*
 * Ties the back key and the advertisements to the time the popup is enabled: OnEnable sets them up
 * and OnDisable undoes them, while the buttons are connected once, at creation.
 */
#include "shell/widgets/QuitPanel.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Selection.h"
#include "shell/Shell.h"
#include "shell/root/Features.h"

namespace Tarvelo {

void QuitPanel::OnCreate() {
    Find<Button>("ImgBgExit/Buttons/BtnYes").onClick.Add(this, &QuitPanel::OnClickYes);
    Find<Button>("ImgBgExit/Buttons/BtnNo").onClick.Add(this, &QuitPanel::OnClickNo);
}

void QuitPanel::OnEnable() {
    HideBannerAd();
    BackKey().AddEscClickDelegate(this, &QuitPanel::OnBackKey);
    StartRoutine(ShowAd());
}

void QuitPanel::OnDisable() {
    BackKey().RemoveEscClickDelegate(this, &QuitPanel::OnBackKey);
    HideRectangleAd();
}

void QuitPanel::OnBackKey() {
    if (Service<Selection>().TopScreen().IsWithin(GetNode())) OnClickNo();
}

Routine QuitPanel::ShowAd() {
    Node& holder = Find("ImgBgExit/Ad");
    // Availability is asked once, before the wait, so the room does not appear late; an
    // advertisement that becomes available during the wait is not shown.
    holder.SetActive(IsRectangleAdAvailable());
    co_await Seconds(secondsBeforeAd);
    if (holder.IsActive()) ShowRectangleAd();
}

}  // namespace Tarvelo
