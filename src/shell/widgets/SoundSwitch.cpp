/*
 * Connects the two buttons of a SwitchButtons to the sound effects. The button on view tells the
 * present state, so a click on it asks for the opposite; SoundStatusCheck then shows the other
 * button, which takes the focus.
 */
#include "shell/widgets/SoundSwitch.h"

#include "data/prefs/GamePlayPrefs.h"
#include "kit/SwitchButtons.h"
#include "shell/Shell.h"

namespace Tarvelo {

REGISTER_COMPONENT(SoundSwitch);

void SoundSwitch::OnCreate() {
    Get<SwitchButtons>().On().onClick.Add(this, &SoundSwitch::OnClickSoundOn);
    Get<SwitchButtons>().Off().onClick.Add(this, &SoundSwitch::OnClickSoundOff);
}

Button& SoundSwitch::SoundStatusCheck() const {
    return Get<SwitchButtons>().Show(GamePlayPrefs::isSFXOn.Get());
}

void SoundSwitch::OnClickSoundOn() {
    Sounds().SFXoff();
    SoundStatusCheck().Select();
}

void SoundSwitch::OnClickSoundOff() {
    Sounds().SFXon();
    // The click comes after the effects are switched on, so that it can be heard.
    PlayClick();
    SoundStatusCheck().Select();
}

}  // namespace Tarvelo
