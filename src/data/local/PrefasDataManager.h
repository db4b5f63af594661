// The data of offline play. It is loaded at creation, seeded from the built-in files, and changed in
// place by the screens. Losing focus and quitting save it, except for the local and team-up modes, which
// their screens save.
#pragma once

#include "data/local/LocalRecords.h"
#include "data/local/MatchRecords.h"
#include "engine/core/Component.h"

namespace Tarvelo {

class PrefasDataManager final : public Component {
public:
    APIStoreGameStatics staticsOfVSComputerMode;
    SaveGame saveGameOfLocalMode;
    APIStoreGameStatics staticsOfLocalMPMode;
    SaveGame saveGameOfTeamupMode;
    APIStoreGameStatics staticsOfTeamupMode;
    APIStoreGameStatics staticsOfPublicMPMode;
    APIStoreGameStatics staticsOfPrivateMPMode;
    APIMysteryBox lootBoxData;
    LocalInventoryFile data;
    APISettingData settingsData;
    BoardThemeData boardThemeData;

    // Every record, in the order of the single loaders below.
    void LoadAllGameData();
    // The vs-computer set-ups, the loot box, the local store, the settings and the board theme.
    void SaveAllGameData() const;
    void SaveLocalMultiPlayerMode() const;
    void SaveTeamupMode() const;

    // One record each. A stored text that is empty or damaged gives way to the built-in record.
    void InitVSComputerMode();
    void InitLocalMultiPlayerMode();
    void InitTeamupMode();
    void InitPublicMPMode();
    void InitPrivateMPMode();
    void InitLootBox();
    void InitLocalStore();
    void InitSettings();
    void InitBoardThemeData();
    void SaveVSComputerMode() const;
    void SaveLootBox() const;
    void SaveLocalStore() const;
    void SaveSettings() const;
    void SaveBoardThemeData() const;

    static std::string GetStringFromPrefs(std::string_view key);
    static void SetStringToPrefs(std::string_view key, std::string text);

private:
    void OnCreate() override { LoadAllGameData(); }
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override { SaveAllGameData(); }
};

// Seeds the stored local store on request, for a scene without the manager.
class InItDefaultData final : public Component {
public:
    void InitLocalStore();
};

}  // namespace Tarvelo
