// The popups that greet the player on the Snakes and Ladders menu once the server is connected: a new level,
// the end of the previous online game, and the request for a rating.
#pragma once

#include "menus/main/PopupChain.h"

namespace Tarvelo::SNL {

class MainMenuScreenHandler final : public PopupChain {
public:
    // Raised once the notice popup has opened.
    static inline NoticeEvent ShowGeneralNotificationPopupEvent;

    MainMenuScreenHandler();

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine ShowMainMenuPopups();
    // The Ludo menu announces it.
    void OnAutoLogoutFire(const std::string& data);
};

}  // namespace Tarvelo::SNL
