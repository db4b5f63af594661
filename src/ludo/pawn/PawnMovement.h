// Moves a pawn at constant speeds: along its route, back to its base, and across a teleport. Each move
// ends in Pawn::UpdateVariables.
#pragma once

#include "ludo/pawn/Pawn.h"

namespace Tarvelo {

class PawnMovement final : public PawnPart {
public:
    // At the start of each step, with the point it leads to.
    Event<Vec2> OnLeavingPos;

    bool IsMoving() const { return movePawnRoutine.IsRunning(); }
    // A walk that would not end on the route is refused.
    void MovePawn(int cells);
    // Captured: it retraces its route.
    void Die();
    void Teleport(int destIndex);
    // A walk goes on to its last cell, but does not land.
    void AbortAllProcesses() { landing.Stop(); }
    // A walk ends where it is, without landing, so that the board can place the pawn.
    void Stop() {
        movePawnRoutine.Stop();
        landing.Stop();
    }

private:
    Routine Walk(int destCell);
    Routine LandAfterWalk(int destCell);
    Routine MoveToSpawn();
    Routine MoveToCell(int destIndex);
    Routine Glide(Vec2 target, float speed, bool hops);
    void ScalePawn(float& scaleDelta);

    RoutineHandle movePawnRoutine;
    // The routine that will end the move under way.
    RoutineHandle landing;
};

}  // namespace Tarvelo
