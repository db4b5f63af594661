// The lobbies of the online tables: rows of stakes with their colour and prizes, compiled into the program
// from the same files that the server checks stakes against. Row e of a table has the lobby id e + 1.
#pragma once

#include <cstdint>
#include <vector>

#include "data/table/TableMessages.h"
#include "engine/base/Geometry.h"
#include "engine/base/Record.h"

namespace Tarvelo {

// The prizes of a private table, shown by the private rooms.
struct WinningValue2 {
    std::uint64_t winningAmount2Player = 0;
    std::uint64_t winningAmount4Player = 0;
    RECORD(winningAmount2Player, winningAmount4Player)
};

struct LobbyColor {
    float r = 1, g = 1, b = 1, a = 1;
    RECORD(r, g, b, a)

    Color ToColor() const { return {r, g, b, a}; }
};

struct LobbyData {
    std::uint64_t entryAmount = 0;
    LobbyColor lobbyColor;
    WinningValue ompWinningValues;
    WinningValue2 pmpWinningValues;
    RECORD(entryAmount, lobbyColor, ompWinningValues, pmpWinningValues)
};

struct LobbyValuesList {
    std::vector<LobbyData> lobbyDatas;
    RECORD(lobbyDatas)
};

// The built-in tables, read once a run. A missing file is logged and gives an empty table.
inline constexpr const char* kLudoLobbiesFile = "BvLobbyData/LobbyData";
inline constexpr const char* kSnakesLobbiesFile = "SNL/SNL_Lobbies";
const LobbyValuesList& LudoLobbies();
const LobbyValuesList& SnakesLobbies();

// The choice of a lobby on a stake stepper, worked out alike by every selector.
namespace LobbyChoice {

// `configured` (a lobby limit of the static game data) when it lies in 1..`largest`, else all `rows`.
int OfferedCount(int configured, int largest, int rows);
// The last of the first `offered` lobbies whose entry is strictly below `coins`; the first when none is.
int Escalated(const std::vector<LobbyData>& lobbies, int offered, std::int64_t coins);
// Whether the stepper's buttons show at `index`.
struct Buttons {
    bool minus = false;
    bool plus = false;
    bool operator==(const Buttons&) const = default;
};
Buttons ButtonsAt(int index, int offered);
// A stored index that the table no longer has falls back to the first lobby.
int Bounded(int index, int offered);

}  // namespace LobbyChoice

}  // namespace Tarvelo
