// Runs a Snakes and Ladders match for as long as its node "Game" is shown, and carries it over a stay in
// the background.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo::SNL {

class BoardController;

class InGameController final : public Component {
public:
    // The seconds of an online turn, and those left of the running one.
    float maxTurnTimer = 0;
    float currTimer = 0;

    BoardController& boardController() const;
    // Shows the banner as soon as there is one, in the kind of match that has room for it.
    void CheckAndShowBanner();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void StartGame();
    void SetTurnTimerData();
    void OnPause();
    void OnResume();
    Routine ShowBanner();

    RoutineHandle bannerRoutine;
};

}  // namespace Tarvelo::SNL
