// One pawn: where it stands, its answer to a roll, and what its landing means. Its companions on the same
// node move it, let it be picked and lay out its cell. While in play it is a child of the depth handler.
#pragma once

#include "ludo/turn/User.h"

namespace Tarvelo {

class PawnAction;
class PawnMovement;
class PawnPositioner;

class Pawn final : public MatchPart {
public:
    static inline Event<Pawn&> OnReachedHome;
    // With the seat, when a pawn in base becomes movable.
    static inline Event<int> onSpawnPawn;

    User* user = nullptr;
    PawnAction* pawnAction = nullptr;
    PawnMovement* pawnMovement = nullptr;
    PawnPositioner* pawnPositioner = nullptr;

    int userId = 0;
    int pawnId = 0;
    PawnState state = PawnState::SPAWN;
    // The index on the seat's route, and the board cell there, which all seats number alike; -1 in base.
    int currCell = InGameConstants::PAWN_SPAWN_CELL_ID;
    int cellId = InGameConstants::PAWN_SPAWN_CELL_ID;
    int previousCellId = InGameConstants::PAWN_SPAWN_CELL_ID;
    // The pawns of its own seat on its cell, itself included.
    int multiple = 1;
    // It may move with the current roll.
    bool activateSingle = false;

    bool IsInBase() const { return currCell == InGameConstants::PAWN_SPAWN_CELL_ID; }
    // The point of its route index, or its place in the base.
    Vec2 Spot() const { return IsInBase() ? BaseSpot() : user->path.at(currCell); }
    Vec2 BaseSpot() const;
    // -1 past the end of the route.
    int GetNextCellId(int diceValue) const;

    // Puts it into its base, for a new match.
    void Enter(User& seat, int index);
    // The end of a move, with all that follows from it.
    void UpdateVariables(int routeIndex);
    // Places it from a board state, without consequences; the caller has cleared the stack counts. An
    // index that is not on the route is refused.
    void UpdatePawnData(int routeIndex);
    // Onto its spot; the cell is laid out anew.
    void UpdatePosition();
    // Off the board.
    void Reset();
    // Leaves it IDLE until the next board state.
    void AbortAllProcesses();

private:
    void OnEnable() override;
    void OnDisable() override;

    void CheckForActivation(int diceValue);
    bool CanMove(int diceValue) const;
    void SetVariables(int routeIndex);
    void UpdateMultiple();
    void StatusCheck();
};

// The base of a pawn's companions, which are declared after it.
class PawnPart : public MatchPart {
protected:
    void OnAttach() override { pawn = &Get<Pawn>(); }
    Pawn* pawn = nullptr;
};

}  // namespace Tarvelo
