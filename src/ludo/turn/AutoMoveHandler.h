// Picks a pawn by itself when the choice does not matter: one pawn can move, or all that can stand on one
// cell of the route. A remote player's pawns are left to the server.
#pragma once

#include "ludo/turn/User.h"

namespace Tarvelo {

class AutoMoveHandler final : public SeatPart {
public:
    // After the pawns have answered a roll.
    void CheckAutoMove();
    // The same pick, after five seconds in which the roll can be undone.
    Routine WaitForUndo();

private:
    void AutoMove();
    Routine WaitForUndoServerGame();

    RoutineHandle deferred;
};

}  // namespace Tarvelo
