// Whether what was stored or received can be played. The match indexes its seats, pawns and routes with
// these values, so it refuses whatever fails here.
#pragma once

#include "data/local/MatchRecords.h"

namespace Tarvelo {

// The description and the seats' display data; not the board state.
bool IsPlayable(const APIInGameData& match, const ModeDataArray& seats);
// Every pawn of every seated player once, on a route of that many cells.
bool FitsMatch(const GameBoardState& state, const APIInGameData& match, int routeLength);

}  // namespace Tarvelo
