// The winner history of a leaderboard: the winners of past days, weeks and months, grouped by period,
// kept in the player's saved-data file and topped up from the server once a period has passed.
#pragma once

#include "engine/core/Component.h"
#include "leaderboard/LeaderboardNetworkHandler.h"

namespace Tarvelo {

class LBWinnerDataHandler final : public Component {
public:
    using LeaderboardType = Leaderboard::LeaderboardType;

    // Brings one period kind's history up to date. One runs at a time, so that each reply is merged into
    // the history of the kind that asked for it. Returns the number that IsDone() takes.
    int StartSync(LeaderboardType lbType);
    bool IsDone(int sync) const { return finished >= sync; }

    bool isDataFetched = false;
    bool noDataAvailable = false;

private:
    void OnDisable() override;
    Routine Sync(LeaderboardType lbType, int sync);
    int started = 0;
    int finished = 0;
    bool GetJsonData(const std::string& jsonData, LeaderboardType lType);

    LeaderboardNetworkHandler lbNetwork;
    bool isSyncing = false;
};

class LBWinnerUIHandler final : public Component {
public:
    using LeaderboardType = Leaderboard::LeaderboardType;

    void OnBackBtn();
    void OnOkBtn();

private:
    void OnCreate() override;
    void OnEnable() override;

    Routine Initialise();
    Routine TogglePanel(LeaderboardType tab);
    void DrawUI(const LBWinnerListData& data, LeaderboardType tab);
    LBWinnerListData& ListOf(LBWinnerData& data, LeaderboardType tab) const;

    LBWinnerData winnerData;
    bool isInitialized = false;
    std::array<bool, 3> isDrawn{};
    RoutineHandle initialising, tabRoutine;
};

}  // namespace Tarvelo
