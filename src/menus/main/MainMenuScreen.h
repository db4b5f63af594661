// The Ludo main menu: what happens as it comes and goes. Its buttons are MainMenuButtonHandler's and its
// greeting popups MainMenuScreenHandler's, both on the same node.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class ProfileStrip;

class MainMenuScreen final : public Component {
public:
    // False makes the menu start the advertisements when it next opens.
    bool isInitialized = false;

    // Shows the leaderboard's badges while won prizes wait to be claimed.
    void CheckingGiftWonCountBadge();
    void UpdateInventoryOnUI();
    void DisableGreeDot();
    void EnableGreenDot();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    ProfileStrip& Strip() const;
    Wait UntilSocketOrTimeOut();
    Routine CheckAndShowPopups();
    Routine CheckAndInitAds();
    void RequestAllAds();

    // Seconds spent waiting for the socket. Every wait adds to it, and it never starts again, so that a
    // player without a connection is kept waiting only once.
    float socketTimer = 0;
    RoutineHandle popupRoutine, adsRoutine;
};

}  // namespace Tarvelo
