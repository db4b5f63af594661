// The server's messages to the player in person: a notice, which opens its popup as soon as the screen
// allows, and a logout for a sign-in on another device, which takes the player back to the Ludo menu. They
// come whatever screen is shown, so these live beside the bus for the whole run.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class NoticePushes final : public Component {
public:
    // With the text of a notice, once its popup has been opened.
    static inline Event<const std::string&> showGeneralNotificationEvent;

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnAutoLogoutGlobal(const std::string& response);
    void ShowUIOnGeneralNotificationEmit(const std::string& response);
    Routine ShowNotice(std::string response);
};

}  // namespace Tarvelo
