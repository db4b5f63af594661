// The names of the seats, as both set-up screens of local games treat them.
#pragma once

#include "data/local/MatchRecords.h"

namespace Tarvelo {

// Of the player with this index, from 0.
inline std::string DefaultPlayerName(int index) { return "Player " + std::to_string(index + 1); }

inline void CopySeatNames(const APIInGameData& setup, ModeDataArray& seats) {
    for (std::size_t seat = 0; seat < seats.modeData.size() && seat < setup.listOfUserData.size(); ++seat) {
        seats.modeData[seat].name = setup.listOfUserData[seat].playerName;
    }
}

}  // namespace Tarvelo
