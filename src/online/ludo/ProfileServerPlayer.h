// What a seat has in an online match: the player's profile, the turn timer and the undo window.
// PENDING: all of it
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class ProfileServerPlayer final : public Component {
public:
    // In this turn.
    bool isUndoUsed = false;
    bool isUndoTimerPlayed = false;
    bool isUndoTimerInProgress = false;

    // The turn timer.
    void Activate() {}
    void Deactivate() {}
    void ActivateUndoTimer() {}
    void DeactivateUndoTimer() {}
    void EmitThrowDiceValue() {}
};

}  // namespace Tarvelo
