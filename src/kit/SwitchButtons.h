// The kit's Switch: two buttons in one place, each shown while the setting is as its name says.
#pragma once

#include "engine/ui/Controls.h"

namespace Tarvelo {

class SwitchButtons final : public Component {
public:
    // The button shown while the setting is on; pressing it means "switch off".
    Button& On() const { return Side("On"); }
    Button& Off() const { return Side("Off"); }

    // Shows one button in place of the other and returns it.
    Button& Show(bool isOn) const {
        On().SetActive(isOn);
        Off().SetActive(!isOn);
        return isOn ? On() : Off();
    }

private:
    Button& Side(const char* suffix) const { return Find<Button>(GetNode().Name() + suffix); }
};

}  // namespace Tarvelo
