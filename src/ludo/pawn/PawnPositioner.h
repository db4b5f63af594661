// Where the pawns that share a cell stand, and in which order all pawns are drawn.
#pragma once

#include "ludo/pawn/Pawn.h"

namespace Tarvelo {

class PawnPositioner final : public PawnPart {
public:
    // Lays the pawns of this one's cell out side by side, the smaller the more they are.
    void UpdatePosition() const;
    // Spreads them across the direction of the route, this one's seat first.
    void UpdatePositionOnActivation() const;

private:
    // In draw order; none in base.
    std::vector<Pawn*> PawnsOfCell() const;
};

// The parent of the pawns in play, whose sibling order is their draw order.
class PawnDepthHandler final : public MatchPart {
public:
    std::vector<Pawn*> children;

    void LoadChildren() { children = InGame().activePawns; }
    // Lower pawns over higher ones, and in one row right over left.
    void UpdatedSiblingsIndex();
    void Reset() { children.clear(); }
};

}  // namespace Tarvelo
