// Builds the board, the seats and the screens of the controller's match, and later applies the board
// positions that the server sends.
#pragma once

#include "ludo/match/InGameController.h"
#include "ludo/turn/TurnData.h"

namespace Tarvelo {

struct PawnsData {
    // Route indices; -1 in base.
    std::vector<int> pawns;
    RECORD(pawns)
};

struct PawnStack {
    std::vector<PawnsData> pawnStack;
    // In finishing order, numbered like `pawnStack`.
    std::vector<int> winStack;
    std::vector<TurnData> data;
    RECORD(pawnStack, winStack, data)
};

class InGameLoader final : public MatchPart {
public:
    void LoadGame();
    // Both pass over seats that take no part and values that are out of range.
    // By position among the seated players.
    void UpdateGameBoard(const PawnStack& stack);
    // By seat; pawns that are walking are left alone. The caller has cleared the stack counts.
    void UpdateGameBoardServerVersion(const PawnStack& stack);

private:
    void SetPlayerData();
    void Apply(const PawnStack& stack, const std::vector<User*>& seats, bool sparesWalkers);
    void StartOnlineMatch();
    void OnClickRetryConnection();
};

}  // namespace Tarvelo
