// The order in which seats finish, and the end of the match: offline at once, online when the server's
// finished table has come. A seat's place is its `winnerNumber`.
#pragma once

#include "engine/base/Record.h"
#include "ludo/match/InGameController.h"

namespace Tarvelo {

struct TableInit;

// A server's account of a finished match: the seats in finishing order, and the coins won.
struct WinStack {
    std::vector<int> winStack;
    int coins = 0;
    RECORD(winStack, coins)
};

struct ResultResponse {
    int statusCode = 0;
    WinStack data;
    RECORD(statusCode, data)
};

class ResultHandler final : public MatchPart {
public:
    // The finished online table; EndGame waits for it.
    std::shared_ptr<const TableInit> responsePlayerData;
    // The result that a server-driven match was given, until the match is torn down.
    std::optional<ResultResponse> responseData;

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
