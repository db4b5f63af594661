#include "shell/Shell.h"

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

}  // namespace Tarvelo
