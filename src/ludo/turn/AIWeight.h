// What the computer values in a move.
#pragma once

#include "engine/base/Record.h"

namespace Tarvelo {

struct AIWeight {
    // Following an opponent.
    int aggression = 0;
    // Fleeing from one.
    int defense = 0;
    // Reaching a safe cell.
    int secure = 0;
    int win = 0;
    int outJail = 0;
    // Joining a pawn of its own.
    int doubling = 0;
    int kill = 0;
    // A capture that passes no other opponent.
    int safeKill = 0;
    RECORD(aggression, defense, secure, win, outJail, doubling, kill, safeKill)
};

struct AILevelDataFile {
    // Set 0 serves after a loss; sets 1 and 2 at the start and after each pawn brought home.
    std::vector<AIWeight> listOfLevel;
    RECORD(listOfLevel)
};

}  // namespace Tarvelo
