// Keeps a snapshot of the board as it was when the last turn ended, which is what a saved game stores,
// and puts a stored one back.
#pragma once

#include "ludo/match/InGameController.h"

namespace Tarvelo {

class InGameRecorder final : public MatchPart {
public:
    // Empty between matches.
    std::optional<GameBoardState> gameBoardState;

    void RecordGameBoardState(int turn, bool bonusTurn);
    // Onto freshly seated players. False, with nothing changed, for a state that is absent, has no pawns
    // or does not fit the match.
    bool LoadSavedGame(const std::optional<GameBoardState>& state);
    void Reset() { gameBoardState.reset(); }
};

}  // namespace Tarvelo
