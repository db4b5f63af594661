/*
 * Copies the active pawns, their users' standing and the turn into one snapshot, and writes such a
 * snapshot back over a newly set up match. Restoring checks the whole state first, then places the
 * pawns, reports the finishers and sets the turn last.
 */
#include "ludo/match/InGameRecorder.h"

#include "ludo/match/MatchChecks.h"
#include "ludo/match/ResultHandler.h"
#include "ludo/pawn/Pawn.h"
#include "ludo/turn/TurnHandler.h"

namespace Tarvelo {

REGISTER_COMPONENT(InGameRecorder);

void InGameRecorder::RecordGameBoardState(int turn, bool bonusTurn) {
    // Emplacing discards the previous snapshot, so the pawn list starts empty.
    GameBoardState& state = gameBoardState.emplace();
    state.turn = turn;
    state.bonusTurn = bonusTurn;
    for (const Pawn* pawn : InGame().activePawns) {
        state.pawnData.push_back({pawn->userId, pawn->user->state, pawn->pawnId, pawn->currCell, pawn->cellId,
                                  pawn->previousCellId, pawn->state, pawn->multiple,
                                  pawn->user->winnerNumber});
    }
}

bool InGameRecorder::LoadSavedGame(const std::optional<GameBoardState>& state) {
    InGameController& match = InGame();
    if (!state || state->pawnData.empty()) return false;
    // The loop below indexes users and pawns with the stored ids unchecked, so this test must stay
    // ahead of it. The route length is the home index plus one, since cells count from 0.
    if (!FitsMatch(*state, match.apiPlayerStats, match.activeUsers.front()->HomeIndex() + 1)) {
        Log::Warning("The saved board does not fit its match, which starts afresh");
        return false;
    }

    std::vector<User*> finishers;
    for (const PawnData& saved : state->pawnData) {
        User& user = *match.users[saved.userId];
        user.state = saved.userState;
        user.winnerNumber = saved.winnerNumber;
        // User data is repeated for each pawn; looking at pawn 0 alone enters a finisher once.
        if (saved.pawnId == 0 && user.state == UserState::WON) finishers.push_back(&user);
        // Its cell, its state and its stack all follow from the route index.
        Pawn& pawn = *user.userPawn[saved.pawnId];
        pawn.UpdatePawnData(saved.currCell);
        pawn.previousCellId = saved.previousCellId;
    }
    // Pawns were stored by seat, not by finish. If seat 0 came second and seat 2 first, seat 2
    // must be reported first.
    std::ranges::stable_sort(finishers, {}, &User::winnerNumber);
    for (User* user : finishers) match.resultHandler->UpdateWinnersArray(*user);

    match.turnHandler->turn = state->turn;
    match.turnHandler->bonusTurn = state->bonusTurn;
    return true;
}

}  // namespace Tarvelo
