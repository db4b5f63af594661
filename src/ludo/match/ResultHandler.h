// The order in which seats finish, and the end of the match: offline at once, online when the server's
// finished table has come. A seat's place is its `winnerNumber`.
#pragma once

#include "ludo/match/InGameController.h"

namespace Tarvelo {

struct TableInit;

class ResultHandler final : public MatchPart {
public:
    // The finished online table; EndGame waits for it.
    std::shared_ptr<const TableInit> responsePlayerData;

    // The seat has just brought its last pawn home.
    void ResultCheck(User& user);
    void UpdateWinnersArray(User& user);
    // Ranks the bots of a local match once no person is left in it, and ends an offline match that is over.
    // True when it is over.
    bool BoardStatusCheck();
    bool GameOverCheck() const;
    void EndGame();
    static int TokenInHome(const User& user);
    void Reset();

private:
    void LocalSingleGameWinCheck();
    std::vector<User*> StillPlaying() const;
    Routine EndOnlineGame();

    std::vector<User*> winners;
};

}  // namespace Tarvelo
