// The strip at the top of a leaderboard: its title and year, the time left until the period on show
// resets, and the information panel with the prize tables and the rules. The three countdowns run on the
// server's clock in India time and restart for the next period when they end.
#pragma once

#include "engine/core/Component.h"
#include "leaderboard/LeaderboardRecords.h"

namespace Tarvelo {

class GlobalTimer;

class LBHeaderDataUIHandler final : public Component {
public:
    void OnInfoPanelBackBtn();
    // Shows the countdown of the period now on show at once, rather than at the next second.
    void RefreshCountdown();
    // The page of the information panel: 0 the prizes, 1 the rules.
    void TogglePanel(int page);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    void Init() { isInitialized = false; }
    void OnInfoBtn();
    void StartTimer(int period);
    void SetHeaderTexts();
    Routine Initialise();
    Routine StartTimers();
    Routine PrintTime();

    Node& InfoPanel() const;
    bool isInitialized = false;
    bool areButtonsWired = false;
    std::array<GlobalTimer*, 3> timers{};
    RoutineHandle initTimer, printingTime;
};

// The rules page and the prize page of the information panel.
class LBRulesUIHandler final : public Component {
public:
    void SetRules(const std::vector<Rule>& rules);

private:
    static void LoadImage(Node& block, const std::string& img);
};

class LBRewardInfoUIHandler final : public Component {
private:
    void OnEnable() override;
    bool isInitialized = false;
};

}  // namespace Tarvelo
