/*
 * Plays a person's roll when it leaves no real choice. CheckAutoMove decides whether that happens
 * at once or once the undo window has closed, and both ways end in AutoMove, which reads the
 * seat's aiPawns and clicks the first.
 */
#include "ludo/turn/AutoMoveHandler.h"

#include "ludo/pawn/PawnAction.h"
#include "online/ludo/ProfileServerPlayer.h"

namespace Tarvelo {

REGISTER_COMPONENT(AutoMoveHandler);

void AutoMoveHandler::CheckAutoMove() {
    const User& seat = Seat();
    const ProfileServerPlayer& card = *seat.serverPlayerData;
    // A wait left from an earlier roll would otherwise pick a pawn for this one.
    deferred.Stop();
    if (!InGame().IsServerGame()) return AutoMove();
    if (!seat.IsPlayer()) return;
    if (!InGame().IsUndoEnable() || card.isUndoUsed || card.isUndoTimerPlayed) return AutoMove();
    deferred = StartRoutine(WaitForUndoServerGame());
}

void AutoMoveHandler::AutoMove() {
    std::vector<Pawn*>& movable = Seat().aiPawns;
    if (movable.empty()) return;
    Pawn& first = *movable.front();
    const auto isWithFirst = [&](const Pawn* pawn) { return pawn->currCell == first.currCell; };
    // Pawns on cells 12 and 12 let the first go; 12 and 15, or two in base, leave the choice open.
    if (movable.size() > 1 && (first.IsInBase() || !std::ranges::all_of(movable, isWithFirst))) return;
    // A pick or an undo during the wait has used the roll up.
    if (!first.pawnAction->IsPickable()) return;
    first.pawnAction->OnClick();
    movable.clear();
}

Routine AutoMoveHandler::WaitForUndo() {
    co_await RealSeconds(5);
    AutoMove();
}

Routine AutoMoveHandler::WaitForUndoServerGame() {
    // By then the dice has opened the undo window.
    co_await EndOfFrame();
    co_await Until([this] { return !Seat().serverPlayerData->isUndoTimerInProgress; });
    AutoMove();
}

}  // namespace Tarvelo
