// The prize of an online table of two, in either game.
// PENDING: the panel
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class Panel2p final : public Component {
public:
    // Whether its button answers.
    void SwitchPanelOn() {}
    void SwitchPanelOff() {}
};

}  // namespace Tarvelo
