// Counts the pawns on each cell, by seat, and shows those counts on badges when the player asks. A base
// counts as the cell -1.
#pragma once

#include <map>
#include "ludo/match/InGameConstants.h"
#include "ludo/match/InGameController.h"

namespace Tarvelo {

class DoublingHandler final : public MatchPart {
public:
    void AddCellToMultiplying(int userId, int cellId);
    void RemoveCellFromMultiplying(int userId, int cellId);
    // Lowers only the total of all seats.
    void RemoveCellFromMaster(int cellId);
    int GetMultiple(int userId, int cellId) const;
    // A seat that has left keeps no stacks, which would still count against the others.
    void ForgetSeat(int userId) { multiplyingCells.at(userId).clear(); }
    void Reset();

    // Puts a badge in place of the pawns on every shared cell, while there are badges.
    void ShowTokenCount();
    void HideAllCountDisplay();
    bool IsShowingCounts() const { return !countDisplayDict.empty(); }

private:
    void OnDisable() override { HideAllCountDisplay(); }
    Node* BadgeFor(const Pawn& pawn);

    std::array<std::map<int, int>, InGameConstants::MAX_SEATS> multiplyingCells;
    std::map<int, int> masterMultiplyingCells;
    std::map<int, Node*> countDisplayDict;
};

// A remote has no key to hold, so the counts show from a press until the next, or until the focus leaves.
class CountDisplayBtn final : public MatchPart {
private:
    void OnCreate() override;
    void OnClick();
};

}  // namespace Tarvelo
