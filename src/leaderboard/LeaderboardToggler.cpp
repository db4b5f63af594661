/*
 * Keeps the saved leaderboard data in step with the current player and shows the canvas of the
 * game being played. OnUpdate watches the profile's id and loads that player's file when the id
 * changes. Scene loads choose the canvas through SwitchLeaderboard, whose CurrentGameType then
 * decides which manager the display and badge calls reach.
 */
#include "leaderboard/LeaderboardToggler.h"

#include "data/prefs/PlayerPrefsPlus.h"
#include "data/profile/PlayerDataHandler.h"
#include "engine/core/Services.h"
#include "engine/core/Stage.h"
#include "leaderboard/LBConstants.h"
#include "leaderboard/LeaderboardManager.h"
#include "shell/Shell.h"

namespace Tarvelo {

REGISTER_COMPONENT(LeaderboardToggler);

namespace {
// Ludo is index 0 and SNL index 1; the lookups below rely on this order.
constexpr const char* kCanvases[] = {"LudoCanvas", "SnlCanvas"};
}

void LeaderboardToggler::OnCreate() {
    LBConstants::Current() = LBSaveData{};
    // The flash panel waits over every screen, so it is there from the start.
    Find("GiftWonFlashPanel").SetActive(true);
}

void LeaderboardToggler::OnEnable() {
    Service<Stage>().sceneLoaded.Add(this, &LeaderboardToggler::OnSceneLoaded);
}

void LeaderboardToggler::OnDisable() {
    Service<Stage>().sceneLoaded.Remove(this, &LeaderboardToggler::OnSceneLoaded);
}

// The file is named by the player, so a new player's file is loaded rather than the last one overwritten.
void LeaderboardToggler::OnUpdate() {
    const std::string& id = Profile()._id;
    if (id.empty() || id == loadedFor) return;
    // Recorded before the path check, so an id that cannot name a file is warned about once and
    // not on every frame.
    loadedFor = id;
    if (!PlayerPrefsPlus::GetPath(id)) return Log::Warning("The player's id cannot name a file");
    LoadSavedData();
    Log::Debug("<color=purple>Loaded saved data</color>");
}

void LeaderboardToggler::LoadSavedData() {
    // Emptied first, so that the previous player's data does not remain when no file can be read.
    LBConstants::Current() = LBSaveData{};
    const PlayerPrefsPlus::Loaded<LBSaveData> saved = PlayerPrefsPlus::GetFile<LBSaveData>(Profile()._id);
    if (saved.object) {
        LBConstants::Current() = *saved.object;
    } else if (!saved.isCorrupt) {
        // A missing file is created from the empty data. A corrupt one is not overwritten here,
        // and the empty data is used in memory.
        LBConstants::WriteSavedData();
    }
    Log::Debug("<color=green>--- Saved Data Loaded. ---</color>");
}

void LeaderboardToggler::OnSceneLoaded(int /*buildIndex*/) {
    // Any other game type leaves the canvases and CurrentGameType as they were.
    if (Root().currGameType == Games::SNL) SwitchLeaderboard(Leaderboard::GameType::SNL);
    if (Root().currGameType == Games::LUDO) SwitchLeaderboard(Leaderboard::GameType::LUDO);
}

void LeaderboardToggler::SwitchLeaderboard(Leaderboard::GameType gameType) {
    CurrentGameType = gameType;
    const int shown = gameType == Leaderboard::GameType::LUDO ? 0 : 1;
    // With two canvases, 1 - shown is the other one, so one stays active after the switch.
    Find(kCanvases[1 - shown]).SetActive(false);
    Find(kCanvases[shown]).SetActive(true);
    Find<LeaderboardManager>(kCanvases[shown]).gameType = gameType;
}

LeaderboardManager& LeaderboardToggler::lbmInstance() const {
    return Find<LeaderboardManager>(kCanvases[CurrentGameType == Leaderboard::GameType::LUDO ? 0 : 1]);
}

void LeaderboardToggler::DisplayLeaderboard() { lbmInstance().DisplayLeaderboard(); }

void LeaderboardToggler::ShowGiftWonBadge(bool isShown) {
    lbmInstance().GiftWonBadgeGiftIcon().SetActive(isShown);
}

}  // namespace Tarvelo
