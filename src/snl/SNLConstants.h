// The fixed numbers of Snakes and Ladders, and the description of its match. The screen that starts a
// match writes what it needs of Run(); the rest stays as the match before left it.
#pragma once

#include <array>

#include "data/local/MatchRecords.h"
#include "data/table/TableInit.h"
#include "engine/core/Resources.h"
#include "engine/core/Services.h"

namespace Tarvelo::SNL {

struct UserSNL {
    // The finishing place; -1 until the token has reached the last box.
    int winRank = -1;
    std::string name;
    // At an online table.
    TableInitPlayerData playerData;
};

namespace SNLConstants {

inline constexpr int MaxDiceRoll = 6;
inline constexpr int MaxPlayerCount = 4;
inline constexpr int BoardColumns = 10;
inline constexpr int BoardRows = 10;
inline constexpr int BoardSize = BoardColumns * BoardRows;

// Tokens that share a box have the scale 1 / (count * TokenSharingScale); one alone has ScaleRatio times the
// proportions of the screen.
inline constexpr float TokenSharingScale = 0.7f;
inline constexpr float ScaleRatio = 0.56f;
inline constexpr float TokenHomeScale = 0.3f;
// A hopping token grows in height by this much a frame until it passes the maximum, and then shrinks.
inline constexpr float PAWN_SCALE_DELTA = 0.05f;
inline constexpr float PAWN_MAX_SCALE = 1.15f;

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

// Two players face each other.
inline int SeatOfToken(int tokenId) { return GetPlayerCount() == 2 ? 2 * tokenId : tokenId; }
inline Sprite TokenSprite(int tokenId) { return "Store/PawnBase/0/" + std::to_string(tokenId); }
// A player who gave no name goes by their number.
inline std::string PlayerName(int tokenId) {
    const std::string& name = Run().users.at(tokenId).name;
    return name.empty() ? "Player" + std::to_string(tokenId + 1) : name;
}

}  // namespace SNLConstants

}  // namespace Tarvelo::SNL
