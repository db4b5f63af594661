// What an online table pays its finishers, and what it does to their rating.
// PENDING: the payout and rating formulas; until then every payout is 0
#pragma once

#include <cstdint>

#include "online/table/TableInit.h"

namespace Tarvelo::ResultDataHandler {

using Status = TableInitPlayerData::Status;

// Coins to a Ludo finisher of rank `winRank` (1-based, 0 for none).
inline std::uint64_t CalculateCoinsAfterWon(std::uint32_t /*totalPlayers*/, std::uint64_t /*lobbyAmount*/,
                                            std::uint32_t /*winRank*/, int /*gameLeftCount*/,
                                            Status /*status*/, bool /*isPrivateRoom*/,
                                            std::uint32_t /*lobbyNumber*/) {
    return 0;
}
// Coins to the Snakes-and-Ladders winner.
inline std::uint64_t CalculateCoinsAfterWinSNL(std::uint32_t /*winRank*/, std::uint64_t /*entryAmount*/,
                                               bool /*isPrivate*/) {
    return 0;
}

}  // namespace Tarvelo::ResultDataHandler
