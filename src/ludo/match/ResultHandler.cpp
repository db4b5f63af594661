/*
 * Keeps the list of seats that have finished and derives their places from its length. A finishing
 * seat is appended first, then the end of the match is tested, and only if play goes on is its
 * move completed. An online match that is over is not ended by that test; its routine waits for
 * the finished table and takes the places from there.
 */
#include "ludo/match/ResultHandler.h"

#include "data/table/TableInit.h"
#include "engine/base/Random.h"
#include "ludo/board/Board.h"
#include "ludo/match/InGameUIManager.h"
#include "ludo/pawn/Pawn.h"
#include "ludo/turn/TurnHandler.h"
#include "ludo/turn/UserAction.h"

namespace Tarvelo {

REGISTER_COMPONENT(ResultHandler);

// Nothing here changes the seat's state, so it must have left ACTIVE before this call, or
// StillPlaying still counts it.
void ResultHandler::ResultCheck(User& user) {
    UpdateWinnersArray(user);
    if (!BoardStatusCheck()) user.userAction->PawnTurnComplete();
}

void ResultHandler::UpdateWinnersArray(User& user) {
    winners.push_back(&user);
    // Taken after the append, so the first seat gets place 1, while the board is given 0. Adding a
    // seat twice would push back all later places.
    user.winnerNumber = static_cast<int>(winners.size());
    if (InGame().GetGameMode() != GameMode::localTeamUp)
        InGame().board->ShowGameWinUi(user.id, user.winnerNumber - 1);
}

bool ResultHandler::BoardStatusCheck() {
    LocalSingleGameWinCheck();
    if (!GameOverCheck()) return false;
    if (!InGame().IsServerGame()) EndGame();
    return true;
}

std::vector<User*> ResultHandler::StillPlaying() const {
    std::vector<User*> playing = InGame().activeUsers;
    std::erase_if(playing, [](const User* user) { return user->state != UserState::ACTIVE; });
    return playing;
}

bool ResultHandler::GameOverCheck() const {
    // Applies only while exactly two have finished. If an opponent came in between, the partner is
    // third, and the match ends because one seat is left.
    const bool hasTeamWon = winners.size() == 2 && winners[0]->Partner() == winners[1];
    return hasTeamWon || StillPlaying().size() <= 1;
}

void ResultHandler::LocalSingleGameWinCheck() {
    if (InGame().GetGameMode() != GameMode::local || !std::ranges::all_of(StillPlaying(), &User::IsAI))
        return;
    // Of three bots two are drawn by chance, whatever their progress; the last stays ACTIVE.
    // Setting WON shrinks StillPlaying, without which the loop would not end.
    while (!GameOverCheck()) {
        const std::vector<User*> bots = StillPlaying();
        User& drawn = *bots[Service<Random>().Range(0, static_cast<int>(bots.size()))];
        drawn.state = UserState::WON;
        UpdateWinnersArray(drawn);
    }
}

void ResultHandler::EndGame() {
    if (InGame().IsServerGame()) {
        StartRoutine(EndOnlineGame());
    } else {
        InGame().turnHandler->Stop();
        InGame().inGameUIManager->ShowResultScreen(InGame().activeUsers);
    }
}

Routine ResultHandler::EndOnlineGame() {
    while (!responsePlayerData) co_await NextFrame();
    const TableInit& table = *responsePlayerData;
    int placeOfLeaver = table.GetTotalPlayers() - 1;
    for (const TableInitPlayerData& player : table.aPlayers) {
        User* user = InGame().SeatedUser(table.ProcessTurnId(player.GetTurnId()));
        if (!user) continue;
        const bool isRanked = player.iWonRank >= 1 && player.iWonRank <= std::ssize(InGame().activeUsers);
        if (player.GetCurrStatus() == TableInitPlayerData::Status::Won && isRanked)
            user->winnerNumber = player.iWonRank;
        if (player.GetCurrStatus() == TableInitPlayerData::Status::Exit) user->winnerNumber = placeOfLeaver--;
    }
    InGame().inGameUIManager->ShowResultScreen(InGame().activeUsers);
}

int ResultHandler::TokenInHome(const User& user) {
    return static_cast<int>(std::ranges::count(user.userPawn, user.HomeIndex(), &Pawn::currCell));
}

void ResultHandler::Reset() {
    // Ends a pending wait for the online table, which could otherwise open the result screen after
    // the teardown.
    StopAllRoutines();
    responseData.reset();
    winners.clear();
}

}  // namespace Tarvelo
