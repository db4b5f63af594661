// The Ludo main menu.
// PENDING: the menu
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class MainMenuScreen final : public Component {
public:
    // False makes the menu fill its profile strip anew when it next opens.
    bool isInitialized = false;

    void CheckingGiftWonCountBadge() {}
    void UpdateInventoryOnUI() {}
    void DisableGreeDot() {}
    void EnableGreenDot() {}
};

}  // namespace Tarvelo
