// The dice of all tables: fair, except that the roll after two sixes is never a six.
#pragma once

#include <deque>

#include "engine/base/Random.h"
#include "server/rules/Rules.h"

namespace Tarvelo::StandIn {

class Dice {
public:
    explicit Dice(Random& random) : random(random) {}

    int Roll(int sixesInARow) {
        const int highest = sixesInARow >= 2 ? kSix - 1 : kSix;
        if (!script.empty()) {
            const int value = script.front();
            script.pop_front();
            if (value <= highest) return value;
        }
        return random.Range(1, highest + 1);
    }

    // The next rolls, for tests. A turn takes one, and with undo a second for the replacement.
    std::deque<int> script;

private:
    Random& random;
};

}  // namespace Tarvelo::StandIn
