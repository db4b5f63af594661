// The online game in progress, the sound switches and several counters.
#pragma once

#include <cstdint>
#include <optional>
#include "data/prefs/Pref.h"
#include "engine/core/Event.h"

namespace Tarvelo {

// These are in data/table.
struct GetRoom;
struct OnlinePlayerCountContainer;
struct TableInit;
struct ThrowDiceData;
struct UserActionData;

namespace GamePlayPrefs {

inline constexpr TextPref RunningGameTableId{"RunningGameTableId"};
// The "leave" messages that the server may not have heard yet, as a JSON array (see SocketHandler).
inline constexpr TextPref UnheardLeaves{"UnheardLeaves"};
inline constexpr TextPref GetRoomCode{"GetRoomCode"};
// Undos used in the current online game. SetUndoCounter also tells the listeners.
inline constexpr IntPref UndoCounter{"UndoCounter"};
inline constexpr IntPref isConductSummaryNeedToDisplay{"isConductSummaryNeedToDisplay"};
inline constexpr IntPref conductSummaryCount{"conductSummaryCount"};
inline constexpr IntPref reportedPlayerCount{"reportedPlayerCount"};
inline constexpr TextPref reportedPlayerLastDate{"reportedPlayerLastDate", "01/01/2018 12:00:00 AM"};
inline constexpr IntPref isAutoLogoutFire{"isAutoLogoutFire"};
inline constexpr IntPref gameSwitchCounter{"gameSwitchCounter"};
inline constexpr SwitchPref isMusicOn{"isMusicOn"};
inline constexpr SwitchPref isSFXOn{"isSFXOn"};
inline constexpr IntPref CountryHierarchyIndex{"CountryHierarchyIndex"};

struct RunValues {
    bool IsPreviousGameWon = false;
    bool isConnectionLost = false;
    bool isConnectionLostSnl = false;
    Event<int> onUndoCounterValueChanged;
};
inline RunValues& Run() { return PerRun<RunValues>(); }

// The running table, and the last roll and move accepted at it. Change them in place.
TableInit& GetTableInit();
ThrowDiceData& GetDiceRoleData();
std::optional<UserActionData>& GetUserActionData();
// The room that was joined last. Joining one also renews the undo prices from the static game data.
const std::optional<GetRoom>& GetConnectedRoomData();
void SetConnectedRoomData(const GetRoom& room);
// Empty until the first user-data reply.
std::optional<OnlinePlayerCountContainer>& GetOnlinePlayerCount();

void SetUndoCounter(int count);

// The last id given to a saved local game.
std::uint16_t saveGameId();
void SetSaveGameId(std::uint16_t id);

// The price of each undo of a game, kept in an object file. Null until a room has been joined once.
const std::vector<std::uint32_t>* GetUndoGemArray();
void SetUndoGemArray(std::vector<std::uint32_t> prices);

}  // namespace GamePlayPrefs

}  // namespace Tarvelo
