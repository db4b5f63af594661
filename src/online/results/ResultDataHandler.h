// What the end of an online table is worth: the coins paid and the change of the performance rating. The
// server books the same figures, so the result screens and the server must agree.
// PENDING: the Ludo payout and rating
#pragma once

#include <cstdint>
#include <string_view>

namespace Tarvelo::ResultDataHandler {

// Snakes and Ladders is played by two: the winner takes the pot less the house's share.
std::uint64_t CalculateCoinsAfterWinSNL(std::uint32_t winRank, std::uint64_t entryAmount, bool isPrivate);
// `tokenPosition` is the player's box, 100 for the last; `status` the name of the player's status.
float CalculatePerformanceRatingSNL(std::uint32_t totalPlayers, int tokenPosition, int laddersClimbed,
                                    int snakeBites, std::string_view status, bool isPrivate);

}  // namespace Tarvelo::ResultDataHandler
