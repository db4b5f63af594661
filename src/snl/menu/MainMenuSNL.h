// The main menu of Snakes and Ladders. Reach it through GameControllerSNL::mainMenu().
// PENDING: the menu
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {
enum class GeneralNotificationStatus;
}

namespace Tarvelo::SNL {

class MainMenuSNL final : public Component {
public:
    // Raised once the notice popup has been opened.
    static inline Event<GeneralNotificationStatus> notificationOnUnderMaintainanceSNL;

    // False makes the menu fill its profile strip anew when it next opens.
    bool isInitialized = false;

    void SetChipsOnUI() {}
    void DisableGreenDot() {}
    void OnClickOMP() {}
    void OnClickPMP() {}
};

}  // namespace Tarvelo::SNL
