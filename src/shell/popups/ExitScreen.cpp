#include "shell/popups/ExitScreen.h"

#include "ads/AdController.h"
#include "engine/devices/Device.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Controls.h"
#include "shell/Shell.h"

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
    Find(kAdSlot).SetActive(false);
    RestartRoutine(adRoutine, ShowAd());
}

void ExitScreen::OnDisable() { BackKey().RemoveEscClickDelegate(this, &ExitScreen::OnClickBack); }

Routine ExitScreen::ShowAd() {
    Log::Debug("waiting for transition");
    co_await Seconds(LoadUnloadPanel::screenTransitionTime);
    Log::Debug("Transiton finished");
    if (!Root().adController->IsAdAvailable(AdType::RECTANGLE)) co_return;
    Find(kAdSlot).SetActive(true);
    Root().adController->ShowBanner(AdType::RECTANGLE);
}

void ExitScreen::OnClickBack() {
    PlayClick();
    GoBack();
    Root().adController->HideBanner(AdType::RECTANGLE);
}

void ExitScreen::CloseApplication() {
    Prefs().Save();
    Service<Device>().Quit();
}

}  // namespace Tarvelo
