// The numbers of the Ludo match. Lengths are in board units, speeds in board units per second.
#pragma once

#include <array>
#include "data/local/MatchRecords.h"
#include "engine/base/Geometry.h"

namespace Tarvelo::InGameConstants {

inline constexpr int TEAM_SIZE = 2;
inline constexpr int FOUR_PLAYERS = 4;
inline constexpr int MAX_SEATS = 6;
inline constexpr int MAX_PAWNS = 4;
inline constexpr int WIN_NUMBER_DEFAULT = 4;
inline constexpr int PAWN_SPAWN_CELL_ID = -1;
inline constexpr int NO_THEME_LOADED = -1;
inline constexpr int NO_PARTNER = -1;
inline constexpr int MAX_DICE_VALUE = 6;
inline constexpr int DEFAULT_DICE_VALUE = 1;
inline constexpr float TeamupBoardTileWidth = 72;

inline constexpr float PAWN_MAX_SCALE = 1.35f;
inline constexpr float PAWN_SCALE_DELTA = 0.055f;
inline constexpr float PAWN_DIE_SPEED = 1800;

// By GameType.
inline constexpr std::array<float, 3> PAWN_SPEED{325, 400, 400};
inline constexpr std::array<float, 3> PAWN_SPAWN_SPEED{800, 800, 800};
// The least roll that leaves the base.
inline constexpr std::array spawnDiceValue{6, 0, 6};

// By TokenColor.
inline constexpr std::array COLORS{Color::FromBytes(39, 174, 255), Color::FromBytes(236, 28, 35),
                                   Color::FromBytes(1, 160, 73),   Color::FromBytes(255, 222, 22),
                                   Color::FromBytes(247, 147, 30), Color::FromBytes(181, 41, 252)};
constexpr Color ColorOf(TokenColor color) { return COLORS.at(static_cast<std::size_t>(color)); }

// By the number of seated players.
inline constexpr std::array gamePlayerCount{GamePlayerCount::P2, GamePlayerCount::P2, GamePlayerCount::P2,
                                            GamePlayerCount::P3, GamePlayerCount::P4, GamePlayerCount::P5,
                                            GamePlayerCount::P6};

// The seat of the player in `slot`: two players sit opposite each other.
constexpr int SeatOfSlot(int slot, int numberOfUsers) { return numberOfUsers == 2 ? slot * 2 : slot; }

}  // namespace Tarvelo::InGameConstants
