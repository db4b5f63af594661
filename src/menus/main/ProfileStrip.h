// The player's picture, flag, name and level on a main menu, with a dot for the connection to the server.
// It keeps itself up to date: first from the stored profile, then from the server's.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class ProfileStrip final : public Component {
public:
    // The profile has been read, so the menu's wallet is due as well.
    Event<> filled;

    // The dot, or the spinner in its place.
    void ShowConnected(bool isConnected) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    void CheckGreenDot();
    Routine ToggleGreenDot();
    Routine LoadSaveData();
    void Fill();

    RoutineHandle loginRoutine;
    RoutineHandle greenDotRoutine;
};

}  // namespace Tarvelo
