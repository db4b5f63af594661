// The store of the Ludo scene.
// PENDING: the screen
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class Toggle;

class Store final : public Component {
public:
    Toggle* tglCoins = nullptr;
    Toggle* tglDiamonds = nullptr;

    // Shows the page of one of the toggles.
    void SetPanel(Toggle* /*toggle*/) {}
};

}  // namespace Tarvelo
