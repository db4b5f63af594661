// How many people are playing, as of the last user-data reply.
#pragma once

#include <array>

#include "engine/base/Record.h"

namespace Tarvelo {

struct OnlinePlayerCount {
    // Ludo and Snakes and Ladders: online, and in private rooms.
    int l = 0, lp = 0, s = 0, sp = 0;
    RECORD(l, lp, s, sp)

    // Worked out on this device.
    int LudoVsComp = 0, LudoLMP = 0, SnLVsComp = 0, SnLLMP = 0;
    int LudoOMPClassicPlayerCount = 0, LudoOMPPopularPlayerCount = 0;
    // By the index of the public lobby.
    std::array<int, 14> BVOMPClassicPlayerCount{}, BVOMPPopularPlayerCount{};
    std::array<int, 10> SnLOMPPlayerCount{};
};

struct OnlinePlayerCountContainer {
    OnlinePlayerCount gs;
    RECORD(gs)
};

}  // namespace Tarvelo
