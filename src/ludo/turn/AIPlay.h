// The computer's choice among the pawns that may move.
#pragma once

#include <set>
#include <span>
#include "ludo/turn/AIWeight.h"
#include "ludo/turn/User.h"

namespace Tarvelo {

// A pawn at rest, as the scoring sees it.
struct AIPawn {
    int seat = 0;
    // The cell ids of its seat's route, and its index there; -1 in base.
    std::span<const int> route;
    int currCell = -1;
};

// How good it is to move `pawn`, which is one of `pawns`, by `dice`.
float GetPawnWeight(const AIPawn& pawn, int dice, std::span<const AIPawn> pawns,
                    const std::set<int>& safeCells, const AIWeight& weights);

class AIPlay final : public SeatPart {
public:
    void Init() { UpdateAILevel(PawnState::HOME); }
    // A pawn of the seat has come to rest in that state.
    void UpdateAILevel(PawnState state);
    // Picks the first of the seat's activated pawns with the highest score above 0, else the first.
    void AIMove();

private:
    int aiLevel = 0;
};

}  // namespace Tarvelo
