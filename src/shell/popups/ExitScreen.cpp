/*
 * Runs the exit dialog: two buttons, the back key, which acts as No, and an advertisement that
 * appears once the opening transition is over.
 */
#include "shell/popups/ExitScreen.h"

#include "engine/devices/Device.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Controls.h"
#include "shell/Shell.h"
#include "shell/root/Features.h"

namespace Tarvelo {

REGISTER_COMPONENT(ExitScreen);

namespace {

constexpr const char* kAdSlot = "ImgBgExit/Ad";

}  // namespace

void ExitScreen::OnCreate() {
    Find<Button>("ImgBgExit/Buttons/BtnYes").onClick.Add(this, &ExitScreen::CloseApplication);
    Find<Button>("ImgBgExit/Buttons/BtnNo").onClick.Add(this, &ExitScreen::OnClickBack);
}

void ExitScreen::OnEnable() {
    BackKey().AddEscClickDelegate(this, &ExitScreen::OnClickBack);
    // The slot may still be active from the last opening, so it is hidden until ShowAd finds
    // something to put there.
    Find(kAdSlot).SetActive(false);
    RestartRoutine(adRoutine, ShowAd());
}

void ExitScreen::OnDisable() { BackKey().RemoveEscClickDelegate(this, &ExitScreen::OnClickBack); }

Routine ExitScreen::ShowAd() {
    Log::Debug("waiting for transition");
    co_await Seconds(LoadUnloadPanel::screenTransitionTime);
    Log::Debug("Transiton finished");
    // Asked after the wait, so an advertisement that became ready during the transition still
    // counts.
    if (!IsRectangleAdAvailable()) co_return;
    Find(kAdSlot).SetActive(true);
    ShowRectangleAd();
}

void ExitScreen::OnClickBack() {
    PlayClick();
    GoBack();
    HideRectangleAd();
}

void ExitScreen::CloseApplication() {
    // Must come before Quit, after which there may be no chance to write.
    Prefs().Save();
    Service<Device>().Quit();
}

}  // namespace Tarvelo
