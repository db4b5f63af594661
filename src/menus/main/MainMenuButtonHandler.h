// The buttons of the Ludo main menu, and the gate before online play.
// PENDING: the buttons
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

enum class GeneralNotificationStatus;

class MainMenuButtonHandler final : public Component {
public:
    // Raised once the notice popup has opened.
    static inline Event<GeneralNotificationStatus> notificationOnUnderMaintainance;
};

}  // namespace Tarvelo
