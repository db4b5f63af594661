// What the end of an online table is worth: the coins paid to each finisher and the change of the
// performance rating, in Ludo and in Snakes and Ladders. The server books the same figures by the same
// rules; the result screens and the prize panels show them. All coin arithmetic is unsigned and every
// division truncates. A caller adds a rating to the profile's whole-number rating truncated toward zero.
#pragma once

#include <cstdint>
#include <string_view>

#include "data/table/TableInit.h"

namespace Tarvelo {

struct GameLobbiesDeduction;

namespace ResultDataHandler {

using Status = TableInitPlayerData::Status;

// `winRank` counts from 1, 0 for none; `gameLeftCount` is the number of players whose status is Exit. The
// last place and every place below the second get nothing; of two who stayed to the end the second, who
// lost, gets the entry back.
std::uint64_t CalculateCoinsAfterWon(std::uint32_t totalPlayers, std::uint64_t lobbyAmount,
                                     std::uint32_t winRank, int gameLeftCount, Status status,
                                     bool isPrivateRoom, std::uint32_t lobbyNumber,
                                     const GameLobbiesDeduction& deduction);
// The deduction settings of the static game data.
std::uint64_t CalculateCoinsAfterWon(std::uint32_t totalPlayers, std::uint64_t lobbyAmount,
                                     std::uint32_t winRank, int gameLeftCount, Status status,
                                     bool isPrivateRoom, std::uint32_t lobbyNumber);

// Of the two-player pot. `lobbyNumber` decides a private room's exemption.
std::uint64_t CalculateCoinsAfterWinSNL(std::uint32_t winRank, std::uint64_t entryAmount, bool isPrivate,
                                        std::uint32_t lobbyNumber, const GameLobbiesDeduction& deduction);
// The running table's lobby and the static game data's deduction settings.
std::uint64_t CalculateCoinsAfterWinSNL(std::uint32_t winRank, std::uint64_t entryAmount, bool isPrivate);

// `status` is the name of a Status, compared exactly; `myRank` 0 counts as the last place. A rank outside
// 1 to `totalPlayers` otherwise, or a player count beyond four, takes the losing multiplier.
float CalculatePerformanceRating(int totalPlayers, int totalTokens, std::string_view status, int myRank,
                                 int totalCaptured, int totalDeath, int tokenInHome, bool isPrivateRoom);
// `tokenPosition` is the player's square, 100 when finished.
float CalculatePerformanceRatingSNL(std::uint32_t totalPlayers, int tokenPosition, int laddersClimbed,
                                    int snakeBites, std::string_view status, bool isPrivate);

// True when the profile was last taken from the server after the server settled `table` for this player:
// its totals, counters and experience hold that table's result already, and a result screen that booked
// its own copy on top would pay the player twice.
bool IsSettledInProfile(const TableInit& table);

// "Playing", "Won", "Exit", "AutoExit" or "Lost".
std::string_view NameOf(Status status);

}  // namespace ResultDataHandler
}  // namespace Tarvelo
