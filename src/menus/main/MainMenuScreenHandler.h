// The popups that greet the player on the Ludo main menu, and the notices of an automatic logout and of a
// purchase that could not be validated.
#pragma once

#include "menus/main/PopupChain.h"

namespace Tarvelo {

class MainMenuScreenHandler final : public PopupChain {
public:
    // Raised once the notice popup has opened.
    static inline NoticeEvent ShowGeneralNotificationPopupEvent;

    // What is shown once a run. The notice popup sets the first two as well.
    struct RunValues {
        bool isCustomMessageShown = false;
        bool isUMPreMsgShown = false;
        bool isGenUpdatePopupShown = false;
    };
    static RunValues& Run() { return PerRun<RunValues>(); }

    MainMenuScreenHandler();

    // The whole chain.
    void ShowMainMenuPopups();
    // The chain from the result of the online game that the player had left. Also for a hidden menu.
    void ShowPreviousGameNotice();
    // Not during a match, and not in a new player's first run.
    bool CanShowPopup() const override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnAutoLogoutFire();
    Routine AnnounceLogout();
    Routine ShowValidationFailedPopup(float delay);

    RoutineHandle logoutRoutine;
    RoutineHandle validationRoutine;
};

}  // namespace Tarvelo
