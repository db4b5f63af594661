// The files of the data folder, read back by the loaders that the game starts with: the preferences, the
// encrypted secrets and the enciphered records under "SavedData". The first byte of the input chooses the
// file, the rest is its content, as a damaged disk or an older version may leave it; then every record kept
// in the preferences is read as the game reads it. Nothing may crash, and what was loaded must survive being
// saved and loaded again.
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "data/local/LocalRecords.h"
#include "data/local/MatchRecords.h"
#include "data/prefs/Constant.h"
#include "data/prefs/GameConstants.h"
#include "data/prefs/PlayerPrefsPlus.h"
#include "data/profile/PlayerData.h"
#include "data/static/StaticGameData.h"
#include "engine/base/Crypto.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/core/Services.h"
#include "engine/storage/Preferences.h"
#include "leaderboard/LeaderboardRecords.h"

using namespace Tarvelo;

namespace {

namespace fs = std::filesystem;

Settings SourceSettings() {
    std::ifstream file(BRIMVALE_SOURCE "/assets/settings.conf", std::ios::binary);
    return Settings(std::string(std::istreambuf_iterator<char>(file), {}));
}

template <class T>
void ReadStored(const Preferences& prefs, const char* key) {
    T record{};
    (void)OverwriteFromJson(prefs.GetString(key), record);
}

// Each preference that holds a record, with the record's type.
void ReadStoredRecords(const Preferences& prefs) {
    ReadStored<PlayerData>(prefs, GameConstants::PlayerDataJSON.key);
    ReadStored<SaveGame>(prefs, Constant::strPrefasLocalSavedGames);
    ReadStored<SaveGame>(prefs, Constant::strPrefasTeamSavedGames);
    ReadStored<APIStoreGameStatics>(prefs, Constant::strPrefasUservsComputerData);
    ReadStored<APIStoreGameStatics>(prefs, Constant::strPrefasUservsLocalMPData);
    ReadStored<APIStoreGameStatics>(prefs, Constant::strPrefasTeamUpData);
    ReadStored<APIMysteryBox>(prefs, Constant::strPrefasMysteryBoxData);
    ReadStored<LocalInventoryFile>(prefs, Constant::store_Prefas_LocalIAP);
    ReadStored<APISettingData>(prefs, Constant::strPrefasSettingData);
    ReadStored<BoardThemeData>(prefs, Constant::BOARD_THEME_DATA);
}

void LoadPreferences(DataFolder& folder) {
    Preferences prefs(folder);
    ReadStoredRecords(prefs);
    // Saved as it was loaded, it loads the same.
    prefs.SetString("fuzz.mark", "1");
    prefs.Save();
    const std::string saved = folder.Read("preferences.json").value_or("");
    Preferences again(folder);
    again.Save();
    if (again.GetString("fuzz.mark") != "1" || folder.Read("preferences.json").value_or("") != saved)
        std::abort();
}

void LoadSecrets(DataFolder& folder) {
    SecretStore secrets(folder);
    const std::string kept = secrets.Get("AccessToken");
    secrets.Set("fuzz.mark", "1");
    const SecretStore again(folder);
    if (again.Get("fuzz.mark") != "1" || again.Get("AccessToken") != kept) std::abort();
}

template <class T>
void LoadSaved(const char* name) {
    const PlayerPrefsPlus::Loaded<T> loaded = PlayerPrefsPlus::GetFile<T>(name);
    if (!loaded.object) return;
    if (!PlayerPrefsPlus::SetFile(name, *loaded.object)) std::abort();
    const PlayerPrefsPlus::Loaded<T> again = PlayerPrefsPlus::GetFile<T>(name);
    if (!again.object || ToJson(*again.object) != ToJson(*loaded.object)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const fs::path root = fs::temp_directory_path() / fmt::format("fuzz-stored-{}", getpid());
    static const bool isQuiet = (Log::SetLevel(Log::Level::Error), true);
    (void)isQuiet;
    fs::remove_all(root);

    Services services;
    const Settings& settings = services.Provide<Settings>(SourceSettings());
    DataFolder& folder = services.Provide<DataFolder>(root);
    const std::string content(reinterpret_cast<const char*>(data) + 1, size - 1);
    // A key of the right length, as the first run writes it, so that the secrets' content is reached.
    const std::string key(32, 'k'), vector(16, 'v');

    switch (data[0] % 6) {
        case 0: folder.Write("preferences.json", content); return LoadPreferences(folder), 0;
        case 1: folder.Write("secrets.bin", content); break;
        case 2:
            folder.Write("secrets.key", key);
            folder.Write("secrets.bin", vector + Crypto::EncryptCbc(content, key, vector).value());
            break;
        case 3: folder.Write("secrets.key", content); break;
        case 4: folder.Write("SavedData/fuzz.vmp", content); break;
        default: {
            // Enciphered with the game's key, under the heading of one of the records kept there.
            const char* headings[] = {typeid(std::vector<std::uint32_t>).name(), typeid(LBSaveData).name(),
                                      typeid(StaticGameData).name()};
            const char* heading = headings[content.size() % 3];
            folder.Write("SavedData/fuzz.vmp", PlayerPrefsPlus::Encrypt(heading + ("\n" + content)).value());
        }
    }
    (void)settings;
    LoadSecrets(folder);
    LoadSaved<std::vector<std::uint32_t>>("fuzz");
    LoadSaved<LBSaveData>("fuzz");
    LoadSaved<StaticGameData>("fuzz");
    return 0;
}
