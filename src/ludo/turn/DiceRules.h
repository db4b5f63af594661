// The offline dice is biased: it avoids some landings, forces a six after a drought and never gives a third
// six in a row.
#pragma once

#include <bitset>
#include <vector>

namespace Tarvelo {

class Random;

// Bit v stands for the value v.
using DiceSet = std::bitset<7>;

namespace Randomizer {

// One of `values`, which must not be empty.
int GetRandomNumber(const std::vector<int>& values, Random& random);
// From 1 to `limit`.
int GetRandomNumber(int limit, Random& random);

}  // namespace Randomizer

// What one seat's dice remembers. A roll is Begin, Filter and Settle; a finished team-up seat takes the
// middle step from its partner's counters.
struct SixCounters {
    // Rolls since the last six, and the count at which one is forced.
    int lastSixCounter = 0;
    int sixCounterLimit = 4;
    // Sixes in a row.
    int diceRoll6Counter = 0;
    // The number of the roll, from 0.
    int turnCounter = -1;

    void DrawLimit(Random& random);
    void Begin();
    // The values to draw from, never none. `blocked` are those that the board rules out.
    std::vector<int> Filter(DiceSet blocked, bool isComputer);
    // The value that stands.
    int Settle(int drawn, Random& random);
};

}  // namespace Tarvelo
