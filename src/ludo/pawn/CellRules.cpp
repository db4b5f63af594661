/*
 * Applies the effects of a landing, first the captures on the cell reached, then those on the cell
 * left, and last the teleport, which either moves the pawn again or completes the move. The
 * captures compare stack counts kept by DoublingHandler, so the mover must already be counted on
 * its new cell and no longer on its old one.
 */
#include "ludo/pawn/CellRules.h"

#include "ludo/board/GameModeData.h"
#include "ludo/pawn/DoublingHandler.h"
#include "ludo/pawn/PawnMovement.h"
#include "ludo/turn/TurnHandler.h"
#include "ludo/turn/UserAction.h"

namespace Tarvelo {

REGISTER_COMPONENT(KillCheck);
REGISTER_COMPONENT(Teleport);

using namespace InGameConstants;

// Partners sit opposite each other. For seat 3 the enemy count asks for seat 4, which wraps to
// seats 0 and 2.
int KillCheck::TeamCount(int seat, int cellId) const {
    const DoublingHandler& counts = *InGame().doublingHandler;
    return counts.GetMultiple(seat % FOUR_PLAYERS, cellId) +
           counts.GetMultiple((seat + TEAM_SIZE) % FOUR_PLAYERS, cellId);
}

void KillCheck::Capture(Pawn& victim) const {
    Seat().userAction->IncrementTurnKillCount();
    victim.pawnMovement->Die();
}

void KillCheck::Kill(const Pawn& movedPawn) const {
    const User& seat = Seat();
    const int cellId = movedPawn.cellId;
    if (InGame().IsSafeCell(cellId)) return;
    // A tie does not protect: two against two goes on to the captures, one against two stops here.
    if (seat.Partner() && TeamCount(seat.id, cellId) < EnemyTeamCount(cellId)) return;

    for (Pawn* victim : InGame().activePawns) {
        const bool isOpponent = victim->userId != seat.id && victim->userId != seat.partnerId;
        if (!isOpponent || victim->cellId != cellId || victim->state == PawnState::KILLED) continue;
        // Stacks are compared seat by seat: a single pawn takes a single one but not a pair. The
        // bonus check below runs for each pawn taken, not once per landing.
        if (victim->multiple > movedPawn.multiple) continue;
        Capture(*victim);
        InGame().turnHandler->BonusTurnCheck(TurnHandler::kGrantedBonus);
    }
}

void KillCheck::PartnerKillCheck(const Pawn& movedPawn) const {
    const User* partner = Seat().Partner();
    const int cellId = movedPawn.previousCellId;
    if (!partner || cellId == PAWN_SPAWN_CELL_ID || InGame().IsSafeCell(cellId)) return;
    for (Pawn* exposed : partner->userPawn) {
        if (exposed->cellId != cellId || exposed->state == PawnState::KILLED) continue;
        // The mover is already off this cell. One partner pawn left with one opponent is taken, a
        // pair with one opponent stays. The capture counts as a kill of this turn but brings no
        // bonus check.
        if (EnemyTeamCount(cellId) >= exposed->multiple) Capture(*exposed);
    }
}

void Teleport::SetTeleportPos() const {
    if (!InGame().enableTeleport) return;
    PlaceMarkers(Find("TIn"), InGame().gameModeData->tpEntry);
    PlaceMarkers(Find("TOut"), InGame().gameModeData->tpExit);
}

void Teleport::PlaceMarkers(Node& markers, const std::vector<int>& indices) const {
    markers.DestroyChildren();
    for (const int index : indices) {
        if (IsOnRoute(index)) markers.Instantiate("ludo/pawn/TeleportMark").SetPosition(Seat().path[index]);
    }
}

void Teleport::ShowTeleport(bool isShown) const {
    for (const char* markers : {"TIn", "TOut"}) Find(markers).SetActive(isShown && InGame().enableTeleport);
}

void Teleport::TeleportCheck(Pawn& pawn) const {
    const std::map<int, int>& exits = InGame().gameModeData->dictTeleport;
    const auto exit = exits.find(pawn.cellId);
    // An exit beyond the mover's route is treated like a cell without a teleport, so the move is
    // still completed.
    if (InGame().enableTeleport && exit != exits.end() && IsOnRoute(exit->second)) {
        pawn.pawnMovement->Teleport(exit->second);
    } else {
        Seat().userAction->PawnTurnComplete();
    }
}

}  // namespace Tarvelo
