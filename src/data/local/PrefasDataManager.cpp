/*
 * Moves the offline records between the preferences, where each is a JSON text under its own key,
 * and the public members of the manager. Loading tries the stored text first and falls back to a
 * built-in resource, then to a default record; saving overwrites the stored text. The Init and
 * Save methods differ mainly in which of the helper templates they use, and so in whether a
 * missing record is written back at once. The public and private online modes are read from the
 * built-in file alone.
 */
#include "data/local/PrefasDataManager.h"

#include "data/prefs/Constant.h"
#include "engine/core/Resources.h"

namespace Tarvelo {

REGISTER_COMPONENT(PrefasDataManager);
REGISTER_COMPONENT(InItDefaultData);

namespace {

template <class T>
void Store(const char* key, const T& record) {
    Prefs().SetString(key, ToJson(record));
}

// A missing resource is treated as an empty text, and a text that cannot be read gives a
// default-constructed record, so the caller gets a usable value either way.
template <class T>
T BuiltIn(const char* resource) {
    return FromJson<T>(Resources::Text(resource).value_or("")).value_or(T{});
}

// Empty means that there is no usable stored record, whether the key was blank or its text could
// not be read.
template <class T>
std::optional<T> Stored(const char* key) {
    const std::string text = Prefs().GetString(key);
    if (text.empty()) return std::nullopt;
    std::optional<T> record = FromJson<T>(text);
    if (!record) {
        Log::Error("The stored {} is damaged; using the built-in record", key);
        // With the key gone, the next read finds no text and goes straight to the fallback without
        // logging the error again.
        Prefs().DeleteKey(key);
    }
    return record;
}

// Writes the built-in record back at once, so the following load finds it in the preferences, and
// a later change to the built-in file does not reach a device that already has a stored copy.
template <class T>
T StoredOrSeeded(const char* key, const char* resource) {
    if (std::optional<T> stored = Stored<T>(key)) return *stored;
    T seed = BuiltIn<T>(resource);
    Store(key, seed);
    return seed;
}

// The screens of local games find their set-ups by position, so a stored record must have the built-in shape.
APIStoreGameStatics StoredSetups(const char* key, const char* resource) {
    auto stored = StoredOrSeeded<APIStoreGameStatics>(key, resource);
    // Read a second time even if the line above has just seeded the record, because it is the
    // yardstick for the comparison below.
    auto seed = BuiltIn<APIStoreGameStatics>(resource);
    // A stored number may lie outside the enum, so the range is checked before the colour is used.
    const auto hasColor = [](const APIPlayerData& user) {
        return user.tokenColor >= TokenColor::Blue && user.tokenColor <= TokenColor::Violet;
    };
    const auto isAlike = [&](const APIInGameData& a, const APIInGameData& b) {
        // Only the shape is compared. Names, levels and pictures may differ, since players change
        // them, but a preset for 4 users does not match one for 3.
        return a.gameMode == b.gameMode && a.gameType == b.gameType && a.numberOfUsers == b.numberOfUsers &&
               a.numberOfPawns == b.numberOfPawns && a.listOfUserData.size() == b.listOfUserData.size() &&
               !a.gameBoardState && std::ranges::all_of(a.listOfUserData, hasColor);
    };
    // Lists of different lengths are unequal too. The seed is returned without being stored, so
    // the unfit text stays until the mode is next saved.
    if (std::ranges::equal(stored.classicData, seed.classicData, isAlike)) return stored;
    Log::Warning("The stored {} is unfit; using the built-in record", key);
    return seed;
}

// Save by save, so that a damaged one does not take the others with it.
SaveGame StoredSaves(const char* key) {
    const std::string text = Prefs().GetString(key);
    SaveGame list;
    if (text.empty()) return list;
    const auto keep = [&](const Json& entry) {
        if (SaveGameData save; Records::Read(entry, save)) {
            list.savedGames.push_back(std::move(save));
        } else {
            Log::Warning("A saved game in {} is damaged and was dropped", key);
        }
        // True for a dropped entry as well, so that the walk goes on to the next one.
        return true;
    };
    const bool isList = Records::WithParsed(text, [&](const Json& json) {
        // A text that parses but has no "savedGames" member counts as damaged, like one that does
        // not parse.
        const Json* entries = Records::Member(json, "savedGames");
        return entries && Records::ForEachElement(*entries, keep);
    });
    // The key is left as it is; the next save of that mode replaces its text.
    if (!isList) Log::Warning("The stored {} is damaged and was dropped", key);
    return list;
}

LocalInventoryFile LocalStore() {
    return StoredOrSeeded<LocalInventoryFile>(Constant::store_Prefas_LocalIAP, "InventoryData/Local");
}

}  // namespace

void PrefasDataManager::LoadAllGameData() {
    InitVSComputerMode();
    InitLocalMultiPlayerMode();
    InitTeamupMode();
    InitPublicMPMode();
    InitPrivateMPMode();
    InitLootBox();
    InitLocalStore();
    InitSettings();
    InitBoardThemeData();
}

void PrefasDataManager::InitVSComputerMode() {
    staticsOfVSComputerMode =
        StoredOrSeeded<APIStoreGameStatics>(Constant::strPrefasUservsComputerData, "DefaultData/VSComputer");
}

void PrefasDataManager::InitLocalMultiPlayerMode() {
    saveGameOfLocalMode = StoredSaves(Constant::strPrefasLocalSavedGames);
    staticsOfLocalMPMode = StoredSetups(Constant::strPrefasUservsLocalMPData, "DefaultData/LocalMultiplayer");
}

void PrefasDataManager::InitTeamupMode() {
    saveGameOfTeamupMode = StoredSaves(Constant::strPrefasTeamSavedGames);
    staticsOfTeamupMode = StoredSetups(Constant::strPrefasTeamUpData, "DefaultData/Teamup");
}

// Read afresh from the built-in file at each load, so changes made to this record do not outlast
// the run. The private mode starts from the same file but has its own copy.
void PrefasDataManager::InitPublicMPMode() {
    staticsOfPublicMPMode = BuiltIn<APIStoreGameStatics>("DefaultData/PMP");
}

void PrefasDataManager::InitPrivateMPMode() {
    staticsOfPrivateMPMode = BuiltIn<APIStoreGameStatics>("DefaultData/PMP");
}

void PrefasDataManager::InitLootBox() {
    lootBoxData = StoredOrSeeded<APIMysteryBox>(Constant::strPrefasMysteryBoxData, "DefaultData/LootBox");
}

void PrefasDataManager::InitLocalStore() { data = LocalStore(); }

void PrefasDataManager::InitSettings() {
    // Unlike the loot box and the store, built-in settings are not written back here; the key
    // stays empty until SaveSettings runs.
    settingsData = Stored<APISettingData>(Constant::strPrefasSettingData)
                       .value_or(BuiltIn<APISettingData>("DefaultData/Settings"));
}

void PrefasDataManager::InitBoardThemeData() {
    boardThemeData = Stored<BoardThemeData>(Constant::BOARD_THEME_DATA).value_or(BoardThemeData{});
}

void PrefasDataManager::SaveAllGameData() const {
    SaveVSComputerMode();
    SaveLootBox();
    SaveLocalStore();
    SaveSettings();
    SaveBoardThemeData();
}

void PrefasDataManager::SaveVSComputerMode() const {
    Store(Constant::strPrefasUservsComputerData, staticsOfVSComputerMode);
}
void PrefasDataManager::SaveLootBox() const { Store(Constant::strPrefasMysteryBoxData, lootBoxData); }
void PrefasDataManager::SaveLocalStore() const { Store(Constant::store_Prefas_LocalIAP, data); }
void PrefasDataManager::SaveSettings() const { Store(Constant::strPrefasSettingData, settingsData); }
void PrefasDataManager::SaveBoardThemeData() const { Store(Constant::BOARD_THEME_DATA, boardThemeData); }

std::string PrefasDataManager::GetStringFromPrefs(std::string_view key) { return Prefs().GetString(key); }
void PrefasDataManager::SetStringToPrefs(std::string_view key, std::string text) {
    Prefs().SetString(key, std::move(text));
}

// The saves and the set-ups lie under separate keys, so a damaged text in one leaves the other
// readable.
void PrefasDataManager::SaveLocalMultiPlayerMode() const {
    Store(Constant::strPrefasLocalSavedGames, saveGameOfLocalMode);
    Store(Constant::strPrefasUservsLocalMPData, staticsOfLocalMPMode);
}

void PrefasDataManager::SaveTeamupMode() const {
    Store(Constant::strPrefasTeamSavedGames, saveGameOfTeamupMode);
    Store(Constant::strPrefasTeamUpData, staticsOfTeamupMode);
}

// Saves on the loss of focus alone; gaining it neither reloads nor writes anything.
void PrefasDataManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) SaveAllGameData();
}

// The seeding happens inside LocalStore, when nothing usable is stored; the returned record goes
// only into the log.
void InItDefaultData::InitLocalStore() { Log::Debug("get defaul value{}", ToJson(LocalStore())); }

}  // namespace Tarvelo
