// A seat's turn, from the roll to its end, which comes when the controller's two counters are 0.
//
// A roll puts one count on `pawnTurnCount` for each pawn, and one more for the computer's choice. A pawn
// that cannot move gives its count back at once, an activated one when it is deactivated. The pick adds
// one, which the pawn gives back when it has landed. Each captured pawn holds a count of `turnKillCount`
// until it is in its base.
#pragma once

#include "ludo/turn/User.h"

namespace Tarvelo {

class UserAction final : public SeatPart {
public:
    // The seat's pawns listen to these.
    Event<int> diceRollEvent;
    Event<> deactivatePawnEvent;
    Event<> updateMultipleCount;

    void DiceRolled(int diceValue);
    void DeactivatePawns() { deactivatePawnEvent(); }

    void IncrementPawnTurnCount() { ++InGame().pawnTurnCount; }
    void IncrementTurnKillCount() { ++InGame().turnKillCount; }
    void PawnTurnComplete();
    void KillComplete();
    void TurnStatusCheck();
    // A pawn has reached home.
    void WinCheck();

private:
    void CheckPawnsForMove(int diceValue);
    void SelectPawnForController();
    void AITurnCheck();
};

}  // namespace Tarvelo
