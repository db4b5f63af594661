// The rules that every finished match of the endurance runs must keep. Each answer lists what was broken,
// in words; an empty list is a sound match.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/base/Json.h"

namespace Tarvelo {

class InGameController;

namespace Soak {

// What makes the match at hand a fault: the run notes it and goes on with the next match.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline void Expect(bool holds, const std::string& what) {
    if (!holds) throw Fault(what);
}

// Online: the most turns that a match may take, and what the server gives whoever has less than
// kLeastCoins before a match, as a shop would.
constexpr int kTurnLimit = 3000;
constexpr std::int64_t kLeastCoins = 2000;
constexpr std::int64_t kTopUp = 5000;

// Over the rolls of a Ludo match as the driver reports them: every seated player keeps `pawns` pawns, each
// on its route (-1 in base up to `home`); on a turn no pawn goes back but to its base, and only the pawns
// of the roller, or of its partner when the roller has finished, go forward. `start` is the board before
// the first roll, when it is known.
std::vector<std::string> LudoTurnFaults(const Json& turns, int pawns, int home,
                                        const std::map<int, int>& partners, const Json& start = {});
std::vector<std::string> LudoTurnFaults(const Json& turns, const InGameController& match,
                                        const Json& start = {});
// At the result: the places are 1, 2, ... without gaps or repeats, whoever was placed for finishing has all
// pawns home (only the computer is ever placed without, when no person is left), and play was over.
std::vector<std::string> LudoEndFaults(const InGameController& match);

// Over the rolls of a Snakes and Ladders match of `players`: a roll moves its own token alone, every token
// stands on the board (0 before entering, up to 100), and the match ends with a token on 100.
std::vector<std::string> SnlFaults(const Json& turns, int players);

}  // namespace Soak
}  // namespace Tarvelo
