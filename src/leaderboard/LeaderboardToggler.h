// The persistent root of the leaderboards, in the application scene: it holds one leaderboard canvas for
// each game and shows that of the game whose scene has loaded, and it loads the saved-data file of the
// player once the player is known, and again when the player changes.
#pragma once

#include "engine/core/Component.h"
#include "leaderboard/LeaderboardRecords.h"

namespace Tarvelo {

class LeaderboardManager;

class LeaderboardToggler final : public Component {
public:
    // After a logout: the winners' panel and the gift box start afresh when they next open.
    bool isResetWinnerData = false;
    bool isResetGiftData = false;
    Leaderboard::GameType CurrentGameType = Leaderboard::GameType::LUDO;

    // The current game's.
    LeaderboardManager& lbmInstance() const;
    void DisplayLeaderboard();
    // On the leaderboard's gift button.
    void ShowGiftWonBadge(bool isShown);
    void SwitchLeaderboard(Leaderboard::GameType gameType);
    void ResetSavedData() { isResetWinnerData = isResetGiftData = true; }
    void LoadSavedData();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnSceneLoaded(int buildIndex);

    // The player whose file is loaded.
    std::string loadedFor;
};

}  // namespace Tarvelo
