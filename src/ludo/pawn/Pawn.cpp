/*
 * Carries a pawn from roll to landing. The seat's dice event makes it either offer itself for the
 * move or report at once that it is done. A finished move takes the pawn off its old cell's count,
 * stores the new place, and then applies the consequences of the landing; a board state goes
 * through the same storing step without them. The seat's events reach the pawn only while it is
 * active, so entering and resetting also connect and disconnect it.
 */
#include "ludo/pawn/Pawn.h"

#include "ludo/board/GameModeData.h"
#include "ludo/pawn/CellRules.h"
#include "ludo/pawn/DoublingHandler.h"
#include "ludo/pawn/PawnAction.h"
#include "ludo/pawn/PawnMovement.h"
#include "ludo/pawn/PawnPositioner.h"
#include "ludo/turn/AIPlay.h"
#include "ludo/turn/UserAction.h"
#include "shell/Shell.h"

namespace Tarvelo {

REGISTER_COMPONENT(Pawn);

using InGameConstants::PAWN_SPAWN_CELL_ID;

void Pawn::Enter(User& seat, int index) {
    user = &seat;
    userId = seat.id;
    pawnId = index;
    pawnAction = &Get<PawnAction>();
    pawnMovement = &Get<PawnMovement>();
    pawnPositioner = &Get<PawnPositioner>();
    previousCellId = PAWN_SPAWN_CELL_ID;

    GetNode().SetParent(InGame().pawnDepthHandler->GetNode());
    GetNode().SetPosition(BaseSpot());
    pawnAction->Init();
    // Must come last: enabling subscribes to the seat's events through user and pawnAction, which
    // are set above.
    SetActive(true);
}

void Pawn::OnEnable() {
    user->userAction->diceRollEvent.Add(this, &Pawn::CheckForActivation);
    user->userAction->updateMultipleCount.Add(this, &Pawn::UpdateMultiple);
    user->userAction->deactivatePawnEvent.Add(pawnAction, &PawnAction::Deactivate);
}

void Pawn::OnDisable() {
    user->userAction->diceRollEvent.RemoveAll(this);
    user->userAction->updateMultipleCount.RemoveAll(this);
    user->userAction->deactivatePawnEvent.RemoveAll(pawnAction);
}

void Pawn::Reset() {
    // Needs the old cellId, so it precedes the assignments below. Only the total is lowered; the
    // seat's own count is cleared by the doubling handler.
    if (!IsInBase()) InGame().doublingHandler->RemoveCellFromMaster(cellId);
    currCell = cellId = PAWN_SPAWN_CELL_ID;
    state = PawnState::SPAWN;
    multiple = 1;
    pawnAction->AbortAllProcesses();
    SetActive(false);
    GetNode().SetParent(user->Find("Pawns"));
}

void Pawn::AbortAllProcesses() {
    pawnAction->AbortAllProcesses();
    pawnMovement->AbortAllProcesses();
    // No board state will place the pawn of a seat that has left.
    if (IsActive()) state = PawnState::IDLE;
}

Vec2 Pawn::BaseSpot() const { return InGame().gameModeData->pathData.at(userId).playerPos.at(pawnId); }

int Pawn::GetNextCellId(int diceValue) const {
    const int index = currCell + diceValue;
    // With home at index 56, a pawn on 54 gets the home cell for a 2 and -1 for a 3.
    return index >= 0 && index <= user->HomeIndex() ? user->pathId[index] : -1;
}

// Nothing on the way or on the target blocks a move, but home takes the exact roll.
bool Pawn::CanMove(int diceValue) const {
    if (state == PawnState::SPAWN)
        return diceValue >= InGameConstants::spawnDiceValue.at(InGame().gameModeData->gameType);
    // The base is tested as well because AbortAllProcesses leaves a pawn there IDLE too, and it
    // would otherwise move without the roll needed to come out.
    return state == PawnState::IDLE && !IsInBase() && currCell + diceValue <= user->HomeIndex();
}

void Pawn::CheckForActivation(int diceValue) {
    if (state == PawnState::KILLED || state == PawnState::MOVING) return;
    activateSingle = CanMove(diceValue);
    if (!activateSingle) return user->userAction->PawnTurnComplete();
    pawnAction->ActivatePawn(diceValue);
    if (IsInBase()) onSpawnPawn(userId);
}

void Pawn::UpdateVariables(int routeIndex) {
    // Must run before SetVariables overwrites cellId, or the old cell would keep a pawn that has
    // gone.
    InGame().doublingHandler->RemoveCellFromMultiplying(userId, cellId);
    SetVariables(routeIndex);
    // Remembered now because the landing may send the pawn on and change its state.
    const PawnState landedAs = state;
    if (!InGame().pawnDebug) StatusCheck();
    user->aiPlay->UpdateAILevel(landedAs);
}

void Pawn::UpdatePawnData(int routeIndex) {
    if (routeIndex < PAWN_SPAWN_CELL_ID || routeIndex > user->HomeIndex())
        return Log::Warning("Pawn {} of seat {} cannot stand on {}", pawnId, userId, routeIndex);
    SetVariables(routeIndex);
}

void Pawn::SetVariables(int routeIndex) {
    previousCellId = cellId;
    currCell = routeIndex;
    cellId = IsInBase() ? PAWN_SPAWN_CELL_ID : user->pathId.at(currCell);
    state = IsInBase() ? PawnState::SPAWN : currCell == user->HomeIndex() ? PawnState::HOME : PawnState::IDLE;
    InGame().doublingHandler->AddCellToMultiplying(userId, cellId);
    // Raised after the count has changed, as the listeners read it. It reaches all active pawns of
    // the seat, so those left behind and those joined both update.
    user->userAction->updateMultipleCount();
    UpdatePosition();
    InGame().pawnDepthHandler->UpdatedSiblingsIndex();
}

// The count is 0 once the seat's stacks have been forgotten, but a pawn is worth at least itself.
void Pawn::UpdateMultiple() { multiple = std::max(1, InGame().doublingHandler->GetMultiple(userId, cellId)); }

void Pawn::UpdatePosition() {
    GetNode().SetPosition(Spot());
    pawnPositioner->UpdatePosition();
}

void Pawn::StatusCheck() {
    if (state == PawnState::SPAWN) {
        // A move that ends in the base is the return of a captured pawn.
        user->userAction->KillComplete();
    } else if (state == PawnState::HOME) {
        user->userAction->WinCheck();
        Sounds().PlaySFX(Sound::PAWN_FINISHED);
    } else {
        // The captures go by cellId and previousCellId, which a teleport would change, so they
        // come before it.
        user->killCheck->Kill(*this);
        user->killCheck->PartnerKillCheck(*this);
        user->teleport->TeleportCheck(*this);
        // The first cell of the route, index 0, stays silent even if it is safe.
        if (currCell > 0 && InGame().IsSafeCell(cellId)) Sounds().PlaySFX(Sound::PAWN_REACH_HOME);
    }
}

}  // namespace Tarvelo
