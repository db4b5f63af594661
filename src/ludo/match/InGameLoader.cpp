/*
 * Sets a match up from the controller's data in a fixed order: board, seated players, stored
 * position, first snapshot, screens, then the online handshake. Later steps read what earlier ones
 * fill, above all activeUsers. Once play runs, both update methods feed a board position through
 * Apply, which moves the pawns and then hands out the finishing places; they differ in how seats
 * are numbered and in whether walking pawns are spared.
 */
#include "ludo/match/InGameLoader.h"

#include "data/local/PrefasDataManager.h"
#include "ludo/board/Board.h"
#include "ludo/match/InGameRecorder.h"
#include "ludo/match/InGameUIManager.h"
#include "ludo/match/IngameTvButtonHandler.h"
#include "ludo/pawn/DoublingHandler.h"
#include "ludo/pawn/PawnMovement.h"
#include "ludo/pawn/PawnPositioner.h"
#include "ludo/popups/InGamePopupsManager.h"
#include "ludo/turn/TurnHandler.h"
#include "online/ludo/InGameSocketWrapper.h"
#include "shell/Shell.h"
#include "social/buddies/BuddiesManager.h"

namespace Tarvelo {

REGISTER_COMPONENT(InGameLoader);

void InGameLoader::LoadGame() {
    InGameController& match = InGame();
    if (match.IsServerGame())
        match.popupsManager->ShowLoading({this, &InGameLoader::OnClickRetryConnection}, true);
    match.tvBtnHandler->switchAllowed = true;

    match.gamePlay->SetActive(true);
    match.gamePlay->Find("Spotlight").SetActive(match.apiPlayerStats.numberOfUsers == 2);
    match.board->SetActive(true);
    match.board->LoadGameBoard(*match.gameModeData, match.apiPlayerStats,
                               Root().prefabsDataManager->boardThemeData);
    SetPlayerData();
    match.pawnDepthHandler->LoadChildren();

    // Restoring needs the seated players, because it reads the first active user's route. A
    // rejected board leaves the fresh one standing, and the snapshot taken next covers either
    // case.
    match.recorder->LoadSavedGame(match.apiPlayerStats.gameBoardState);
    match.recorder->RecordGameBoardState(match.turnHandler->turn, match.turnHandler->bonusTurn);
    match.inGameUIManager->Init();
    if (match.IsServerGame()) StartOnlineMatch();
    match.pawnDepthHandler->UpdatedSiblingsIndex();
}

void InGameLoader::SetPlayerData() {
    InGameController& match = InGame();
    const int players = match.apiPlayerStats.numberOfUsers;
    // Slots are appended in order, so activeUsers must be empty beforehand; leftovers would shift
    // the positions that UpdateGameBoard matches against pawnStack.
    for (int slot = 0; slot < players; ++slot) {
        match.activeUsers.push_back(match.users.at(InGameConstants::SeatOfSlot(slot, players)));
        match.activeUsers.back()->SetPlayerData();
    }
}

void InGameLoader::StartOnlineMatch() {
    InGame().requestHandler->LoadServerPlayerProfiles();
    // The first request is the same as a retry after a failed connection, so both go through one
    // method.
    OnClickRetryConnection();
    BuddiesManager& buddies = *Root().buddiesManager;
    if (!buddies.isBuddiesCalled) buddies.EmitGetAllBuddiesListGlobal();
}

void InGameLoader::OnClickRetryConnection() {
    const APIInGameData& match = InGame().apiPlayerStats;
    InGame().requestHandler->GameInit(
        GameInit{match.gameType, match.gameMode, match.numberOfUsers, match.numberOfPawns});
}

void InGameLoader::UpdateGameBoard(const PawnStack& stack) {
    InGame().doublingHandler->Reset();
    Apply(stack, InGame().activeUsers, false);
}

void InGameLoader::UpdateGameBoardServerVersion(const PawnStack& stack) {
    Apply(stack, InGame().users, true);
}

void InGameLoader::Apply(const PawnStack& stack, const std::vector<User*>& seats, bool sparesWalkers) {
    for (std::size_t seat = 0; seat < std::min(stack.pawnStack.size(), seats.size()); ++seat) {
        const std::vector<int>& cells = stack.pawnStack[seat].pawns;
        for (Pawn* pawn : seats[seat]->userPawn) {
            const bool isSpared = sparesWalkers && pawn->pawnMovement->IsMoving();
            if (!pawn->IsActive() || pawn->pawnId >= std::ssize(cells) || isSpared) continue;
            // A pawn that stands already gives its place up first, or each picture of the table would
            // stack it once more on its cell.
            const int cell = cells[pawn->pawnId];
            const bool isOnRoute =
                cell >= InGameConstants::PAWN_SPAWN_CELL_ID && cell <= pawn->user->HomeIndex();
            // The pawn's old cellId is needed here, so this has to precede UpdatePawnData, which
            // moves it.
            if (sparesWalkers && isOnRoute)
                InGame().doublingHandler->RemoveCellFromMultiplying(pawn->userId, pawn->cellId);
            pawn->UpdatePawnData(cell);
        }
    }
    int place = 0;
    for (const int seat : stack.winStack) {
        // The place counts up before the seat is checked, so a skipped entry still uses up its
        // place. With four active seats and a winStack of 2, 9, 0, seat 2 gets place 1, 9 is
        // passed over and seat 0 gets place 3.
        ++place;
        if (seat < 0 || seat >= std::ssize(seats) || !seats[seat]->IsActive()) continue;
        seats[seat]->state = UserState::WON;
        seats[seat]->winnerNumber = place;
    }
}

}  // namespace Tarvelo
