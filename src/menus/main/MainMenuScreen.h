// The Ludo main menu.
// PENDING: the menu
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class MainMenuScreen final : public Component {
public:
    void CheckingGiftWonCountBadge() {}
    void UpdateInventoryOnUI() {}
    void DisableGreeDot() {}
    void EnableGreenDot() {}
};

}  // namespace Tarvelo
