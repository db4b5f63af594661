/*
 * Routes the usual screen changes through one helper, so that they vary only in target, direction,
 * animation and footer. Going back reads the previous state from the panel at the moment of the
 * call. Links go to the device, with a toast as the fallback.
 */
#include "shell/Shell.h"

#include "engine/devices/Device.h"
#include "shell/localization/Locale.h"

namespace Tarvelo {

namespace {

void Change(int state, bool isEscape, bool isAnimated, FooterIs footer) {
    Screens().TransitionToState(state, isEscape, false, isAnimated, ScreenAnimType::ForwardScaleTransition,
                                footer == FooterIs::Shown, LoadUnloadPanel::screenTransitionTime);
}

}  // namespace

void OpenScreen(int state, FooterIs footer) { Change(state, false, true, footer); }
void OpenScreenAtOnce(int state, FooterIs footer) { Change(state, false, false, footer); }
void GoBackTo(int state, FooterIs footer) { Change(state, true, true, footer); }
void GoBack(FooterIs footer) { GoBackTo(Screens().GetPreState(), footer); }
void GoBackAtOnce(FooterIs footer) { Change(Screens().GetPreState(), true, false, footer); }

bool OpenLink(const std::string& url) {
    // Only an address that the device calls openable is shown in the toast; otherwise the message
    // stands alone.
    if (Service<Device>().OpenUrl(url)) return true;
    // A refused address is no use to the player either.
    Device::IsOpenable(url) ? Screens().ShowToast("", Locale::Link_cannot_open_d1, {url})
                            : Screens().ShowToast(Locale::Link_cannot_open);
    return false;
}

}  // namespace Tarvelo
