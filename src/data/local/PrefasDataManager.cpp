#include "data/local/PrefasDataManager.h"

#include "data/prefs/Constant.h"
#include "engine/core/Resources.h"

namespace Tarvelo {

REGISTER_COMPONENT(PrefasDataManager);

namespace {

template <class T>
void Store(const char* key, const T& record) {
    Prefs().SetString(key, ToJson(record));
}

template <class T>
T BuiltIn(const char* resource) {
    return FromJson<T>(Resources::Text(resource).value_or("")).value_or(T{});
}

template <class T>
std::optional<T> Stored(const char* key) {
    const std::string text = Prefs().GetString(key);
    if (text.empty()) return std::nullopt;
    std::optional<T> record = FromJson<T>(text);
    if (!record) {
        Log::Error("The stored {} is damaged; using the built-in record", key);
        Prefs().DeleteKey(key);
    }
    return record;
}

template <class T>
T StoredOrSeeded(const char* key, const char* resource) {
    if (std::optional<T> stored = Stored<T>(key)) return *stored;
    const T seed = BuiltIn<T>(resource);
    Store(key, seed);
    return seed;
}

}  // namespace

void PrefasDataManager::LoadAllGameData() {
    using namespace Constant;
    using Presets = APIStoreGameStatics;
    staticsOfVSComputerMode = StoredOrSeeded<Presets>(strPrefasUservsComputerData, "DefaultData/VSComputer");
    saveGameOfLocalMode = Stored<SaveGame>(strPrefasLocalSavedGames).value_or(SaveGame{});
    staticsOfLocalMPMode =
        StoredOrSeeded<Presets>(strPrefasUservsLocalMPData, "DefaultData/LocalMultiplayer");
    saveGameOfTeamupMode = Stored<SaveGame>(strPrefasTeamSavedGames).value_or(SaveGame{});
    staticsOfTeamupMode = StoredOrSeeded<Presets>(strPrefasTeamUpData, "DefaultData/Teamup");
    staticsOfPublicMPMode = staticsOfPrivateMPMode = BuiltIn<Presets>("DefaultData/PMP");
    lootBoxData = StoredOrSeeded<APIMysteryBox>(strPrefasMysteryBoxData, "DefaultData/LootBox");
    data = StoredOrSeeded<LocalInventoryFile>(store_Prefas_LocalIAP, "InventoryData/Local");
    settingsData = Stored<APISettingData>(strPrefasSettingData)
                       .value_or(BuiltIn<APISettingData>("DefaultData/Settings"));
    boardThemeData = Stored<BoardThemeData>(BOARD_THEME_DATA).value_or(BoardThemeData{});
}

void PrefasDataManager::SaveAllGameData() const {
    Store(Constant::strPrefasUservsComputerData, staticsOfVSComputerMode);
    Store(Constant::strPrefasMysteryBoxData, lootBoxData);
    Store(Constant::store_Prefas_LocalIAP, data);
    Store(Constant::strPrefasSettingData, settingsData);
    Store(Constant::BOARD_THEME_DATA, boardThemeData);
}

void PrefasDataManager::SaveLocalMultiPlayerMode() const {
    Store(Constant::strPrefasLocalSavedGames, saveGameOfLocalMode);
    Store(Constant::strPrefasUservsLocalMPData, staticsOfLocalMPMode);
}

void PrefasDataManager::SaveTeamupMode() const {
    Store(Constant::strPrefasTeamSavedGames, saveGameOfTeamupMode);
    Store(Constant::strPrefasTeamUpData, staticsOfTeamupMode);
}

void PrefasDataManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) SaveAllGameData();
}

}  // namespace Tarvelo
