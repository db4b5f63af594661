/*
 * Chooses the computer's pawn by scoring each candidate. AIMove takes plain views of all active
 * pawns, GetPawnWeight turns one move into a number with the help of Survey, and the highest
 * number wins. The candidates come from PawnAction::ActivatePawn, and the winner goes back through
 * PawnAction::OnClick.
 */
#include "ludo/turn/AIPlay.h"

#include "engine/base/Random.h"
#include "ludo/match/InGameResourceManager.h"
#include "ludo/pawn/PawnAction.h"

namespace Tarvelo {

REGISTER_COMPONENT(AIPlay);

namespace {

constexpr int distanceOfAggressive = 8;
constexpr int distanceOfDefensive = 6;

// Gives -1 for a pawn in base and for a place beyond the route's end, so -1 means no cell.
int CellAt(const AIPawn& pawn, int steps) {
    const int index = pawn.currCell + steps;
    return index >= 0 && index < std::ssize(pawn.route) ? pawn.route[index] : -1;
}

// How many cells ahead of `pawn` that cell lies, if within `reach`.
std::optional<int> DistanceTo(const AIPawn& pawn, int cellId, int reach) {
    // Starts at 1, so a pawn on the same cell has no distance; -1 is never found, which keeps
    // pawns in base out.
    for (int steps = 1; steps <= reach && cellId != -1; ++steps) {
        if (CellAt(pawn, steps) == cellId) return steps;
    }
    return std::nullopt;
}

void KeepLeast(std::optional<int>& least, std::optional<int> distance) {
    if (distance && (!least || *distance < *least)) least = distance;
}

// What the other seats' pawns mean to one move. A team-up partner counts as an opponent.
struct Opponents {
    bool canKill = false;
    // A single opponent on a safe cell, or within the roll, turns this off for the whole move.
    bool isAggresiveAllow = true;
    bool isAheadOfOpponent = false;
    std::optional<int> nearestPrey;
    std::optional<int> nearestHunter;
};

Opponents Survey(const AIPawn& pawn, int dice, std::span<const AIPawn> pawns,
                 const std::set<int>& safeCells) {
    const int here = CellAt(pawn, 0);
    const int target = CellAt(pawn, dice);
    Opponents seen;
    for (const AIPawn& other : pawns) {
        if (other.seat == pawn.seat) continue;
        const int cell = CellAt(other, 0);
        // Includes the cell the roll ends on, so a capture also rules out the aggression points.
        const bool isPassed = DistanceTo(pawn, cell, dice).has_value();
        if (cell == target && !safeCells.contains(target)) seen.canKill = true;
        if (safeCells.contains(cell) || isPassed) {
            seen.isAggresiveAllow = false;
        } else {
            KeepLeast(seen.nearestPrey, DistanceTo(pawn, cell, distanceOfAggressive));
        }
        // Measured along the other pawn's route, since that is the way it would come.
        KeepLeast(seen.nearestHunter, DistanceTo(other, here, distanceOfDefensive));
        if (cell != target && (isPassed || cell == here)) seen.isAheadOfOpponent = true;
    }
    return seen;
}

AIPawn ViewOf(const Pawn& pawn) { return {pawn.userId, pawn.user->pathId, pawn.currCell}; }

}  // namespace

float GetPawnWeight(const AIPawn& pawn, int dice, std::span<const AIPawn> pawns,
                    const std::set<int>& safeCells, const AIWeight& weights) {
    const int index = pawn.currCell;
    // A pawn in base is scored as if it walked the whole roll, though it only enters.
    const int target = CellAt(pawn, dice);
    const bool isTargetSafe = safeCells.contains(target);
    const bool isExposed = !safeCells.contains(CellAt(pawn, 0));
    const Opponents seen = Survey(pawn, dice, pawns, safeCells);

    int points = dice;
    if (index == -1) points += weights.outJail;
    // Only an exact roll counts: on a route of 57 cells, index 52 needs a 4.
    if (index + dice == std::ssize(pawn.route) - 1) points += weights.win;
    if (index != -1 && isExposed && isTargetSafe) points += weights.secure;
    for (const AIPawn& other : pawns) {
        if (other.seat == pawn.seat && !isTargetSafe && CellAt(other, 0) == target)
            points += weights.doubling;
    }
    if (seen.canKill) points += seen.isAheadOfOpponent ? weights.kill : weights.safeKill;
    // Nearer prey is worth more: at distance 2 the weight loses 2, at distance 8 it loses 8. The
    // defence line works the same way.
    if (seen.isAggresiveAllow && seen.nearestPrey) points += weights.aggression - *seen.nearestPrey;
    if (isExposed && seen.nearestHunter) points += weights.defense - *seen.nearestHunter;

    float score = points;
    // Takes the roll out again and adds a little that falls with progress. A roll of 3 at index 20
    // with no other points gives 0.8, at index 30 only 0.7, so the pawn further back is preferred.
    if (seen.isAheadOfOpponent && dice != InGameConstants::MAX_DICE_VALUE)
        score = score - dice + (1 - 0.01f * index);
    // Separates moves that earned nothing but the roll: a 3 at index 20 becomes 3.4, which favours
    // the exposed pawn that has come further.
    if (score == dice && isExposed) score += 0.02f * index;
    return score;
}

// States other than these two leave the level alone. Levels 0, 1 and 2 all index levelOfWeight,
// which must hold them.
void AIPlay::UpdateAILevel(PawnState state) {
    if (state == PawnState::SPAWN) aiLevel = 0;
    if (state == PawnState::HOME) aiLevel = Service<Random>().Range(0, 100) % 2 == 1 ? 1 : 2;
}

void AIPlay::AIMove() {
    std::vector<AIPawn> pawns;
    for (const Pawn* pawn : InGame().activePawns) pawns.push_back(ViewOf(*pawn));
    const AIWeight& weights = InGame().resourceManager->levelOfWeight.at(aiLevel);

    // Needs at least one activated pawn. The first is also the fallback if no score is above zero.
    Pawn* movablePawn = Seat().aiPawns.front();
    float highestWeight = 0;
    for (Pawn* candidate : Seat().aiPawns) {
        const float weight = GetPawnWeight(ViewOf(*candidate), candidate->pawnAction->diceValue, pawns,
                                           InGame().gameModeData->dictSafeCells, weights);
        // On a tie the earlier candidate stays.
        if (weight <= highestWeight) continue;
        highestWeight = weight;
        movablePawn = candidate;
    }
    movablePawn->pawnAction->OnClick();
    // Emptied so that the next roll does not choose among these pawns.
    Seat().aiPawns.clear();
}

}  // namespace Tarvelo
