// The help videos of the static game data, listed anew at each visit.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

struct GameHelp;

class HowToPlay final : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Node& Panels() const { return Find("ParentBg/Parent/Viewport/Content"); }
    void SetHelpPanels();
    void AddPanel(const GameHelp& help);
    void OnClickBack();
};

}  // namespace Tarvelo
