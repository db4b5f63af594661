// On a Switch: makes it the switch of the sound effects. SoundSwitch.qml is one, ready made.
#pragma once

#include "engine/ui/Controls.h"

namespace Tarvelo {

class SoundSwitch final : public Component {
public:
    // Shows the button of the stored setting, as happens by itself at each showing, and returns it.
    Button& SoundStatusCheck() const;

private:
    void OnCreate() override;
    void OnEnable() override { SoundStatusCheck(); }
    void OnClickSoundOn();
    void OnClickSoundOff();
};

}  // namespace Tarvelo
