// The built-in names and seat types that the set-up screens start from.
#pragma once

#include "data/local/MatchRecords.h"

namespace Tarvelo {

struct PlayerModeData {
    // By GameMode.
    std::vector<ModeDataArray> playerModeData;
    RECORD(playerModeData)
};

struct PlayerDisplayData {
    // By the number of players less two.
    std::vector<PlayerModeData> defaultPlayerData;
    RECORD(defaultPlayerData)

    // A fresh copy of the built-in data. Every entry lists all seats of its board, so at least four.
    static PlayerDisplayData Load();
    // Throws for a count outside 2 to 6.
    ModeDataArray& For(int numberOfUsers, GameMode mode) {
        return defaultPlayerData.at(numberOfUsers - 2).playerModeData.at(static_cast<std::size_t>(mode));
    }
};

}  // namespace Tarvelo
