// The chain of popups that greets the player on the Ludo main menu.
// PENDING: the chain
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

enum class GeneralNotificationStatus;

class MainMenuScreenHandler final : public Component {
public:
    // Raised once the notice popup has opened.
    static inline Event<GeneralNotificationStatus> ShowGeneralNotificationPopupEvent;

    // What is shown once a run. The notice popup sets the first two as well.
    struct RunValues {
        bool isCustomMessageShown = false;
        bool isUMPreMsgShown = false;
        bool isGenUpdatePopupShown = false;
    };
    static RunValues& Run() { return PerRun<RunValues>(); }

    void ShowMainMenuPopups() {}
    void ShowPreviousGameNotice() {}
};

}  // namespace Tarvelo
