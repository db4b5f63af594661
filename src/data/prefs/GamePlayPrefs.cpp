/*
 * Keeps the state of the online game in per-run records and the counters, ids and undo prices in
 * storage. The getters hand out references into one shared OnlineValues, so a change made through
 * one caller is seen by the others. Joining a room goes through SetConnectedRoomData, which also
 * refreshes the stored prices.
 */
#include "data/prefs/GamePlayPrefs.h"

#include "data/prefs/PlayerPrefsPlus.h"
#include "data/static/GameDataHandler.h"
#include "data/table/OnlinePlayerCount.h"
#include "data/table/TableInit.h"
#include "data/table/TableMessages.h"
#include "engine/base/Strings.h"

namespace Tarvelo {

namespace {

constexpr TextPref kLastSaveGameId{"lastSaveGameId", "0"};
constexpr const char* kUndoPriceFile = "GetUndoGemArray";

struct UndoPrices {
    std::optional<std::vector<std::uint32_t>> cached;
};

struct OnlineValues {
    TableInit table;
    ThrowDiceData roll;
    std::optional<UserActionData> move;
    std::optional<GetRoom> room;
    std::optional<OnlinePlayerCountContainer> playerCount;
};

OnlineValues& Online() { return PerRun<OnlineValues>(); }

}  // namespace

TableInit& GamePlayPrefs::GetTableInit() { return Online().table; }
ThrowDiceData& GamePlayPrefs::GetDiceRoleData() { return Online().roll; }
std::optional<UserActionData>& GamePlayPrefs::GetUserActionData() { return Online().move; }
const std::optional<GetRoom>& GamePlayPrefs::GetConnectedRoomData() { return Online().room; }
std::optional<OnlinePlayerCountContainer>& GamePlayPrefs::GetOnlinePlayerCount() {
    return Online().playerCount;
}

void GamePlayPrefs::SetConnectedRoomData(const GetRoom& room) {
    SetUndoGemArray(GameData().GetUndoGems());
    Online().room = room;
}

void GamePlayPrefs::SetUndoCounter(int count) {
    UndoCounter.Set(count);
    // Raised after the counter is stored, so a listener that reads UndoCounter gets the new count.
    Run().onUndoCounterValueChanged(count);
}

std::uint16_t GamePlayPrefs::saveGameId() {
    // A stored text that is not a valid number counts as id 0.
    return ParseNumber<std::uint16_t>(kLastSaveGameId.Get()).value_or(0);
}
void GamePlayPrefs::SetSaveGameId(std::uint16_t id) { kLastSaveGameId.Set(std::to_string(id)); }

const std::vector<std::uint32_t>* GamePlayPrefs::GetUndoGemArray() {
    auto& cached = PerRun<UndoPrices>().cached;
    // While there is no price file the cache stays empty, so each call looks for the file again.
    if (!cached) cached = PlayerPrefsPlus::GetFile<std::vector<std::uint32_t>>(kUndoPriceFile).object;
    // Points into the cache, so a later SetUndoGemArray changes what the caller sees.
    return cached ? &*cached : nullptr;
}

void GamePlayPrefs::SetUndoGemArray(std::vector<std::uint32_t> prices) {
    // The file is written first, because the next line moves the prices away.
    PlayerPrefsPlus::SetFile(kUndoPriceFile, prices);
    PerRun<UndoPrices>().cached = std::move(prices);
}

}  // namespace Tarvelo
