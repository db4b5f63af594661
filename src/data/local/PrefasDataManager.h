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

    void LoadAllGameData();
    void SaveAllGameData() const;
    void SaveLocalMultiPlayerMode() const;
    void SaveTeamupMode() const;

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
