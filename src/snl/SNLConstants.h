// The fixed numbers of Snakes and Ladders, and the description of its match. The screen that starts a
// match writes what it needs of Run(); the rest stays as the match before left it.
#pragma once

#include <array>

#include "data/local/MatchRecords.h"
#include "engine/core/Services.h"

namespace Tarvelo::SNL {

struct UserSNL {
    // The finishing place; -1 until the token has reached the last box.
    int winRank = -1;
    std::string name;
};

namespace SNLConstants {

inline constexpr int MaxDiceRoll = 6;
inline constexpr int MaxPlayerCount = 4;
inline constexpr int BoardColumns = 10;
inline constexpr int BoardRows = 10;
inline constexpr int BoardSize = BoardColumns * BoardRows;

struct RunValues {
    GameMode currentGameMode = GameMode::computer;
    GamePlayerCount CurrentPlayerCount = GamePlayerCount::P2;
    // By token.
    std::array<UserSNL, MaxPlayerCount> users;
    // The token of the player at this device has finished.
    bool PlayerWon = false;

    int selectedLobbyIndex = 0;
    std::uint64_t selectedLobbyEntryAmount = 0;
    // The next online turn must first match the table's players to the tokens.
    bool isGameResumed = false;
};
inline RunValues& Run() { return PerRun<RunValues>(); }

inline int GetPlayerCount() { return static_cast<int>(Run().CurrentPlayerCount) + 2; }
inline bool IsMode(GameMode mode) { return Run().currentGameMode == mode; }
// The server then decides the dice and the turns.
inline bool IsServerGame() { return IsOnline(Run().currentGameMode); }

}  // namespace SNLConstants

}  // namespace Tarvelo::SNL
