// The one notice popup of both games' menus: a heading, a message and OK. Before it closes, OK shows
// whatever else is still pending. It does not answer the back key.
#pragma once

#include "engine/core/Component.h"
#include "menus/notices/GeneralNotificationStatus.h"

namespace Tarvelo {

class GeneralNotificationPopup final : public Component {
public:
    // These notices show once in a run, here or in the main menu's chain.
    struct RunValues {
        bool isCustomMessageShown = false;
        bool isUMPreMsgShown = false;
    };
    static RunValues& Run() { return PerRun<RunValues>(); }

    // OK has returned to the previous screen. Not raised when it goes to the main menu instead.
    static inline Event<> generalNotificationEvent;

    // Switches to the current game's popup and fills it. False when the switch was refused.
    static bool Open(GeneralNotificationStatus status);
    // The same for the JSON text of the server's "generalNotification".
    static bool OpenServerNotice(const std::string& response);
};

}  // namespace Tarvelo
