// Free diamonds for rewarded videos, Ludo only. A cycle holds a few videos; within one visit of the popup
// each video pays the next entry of a short table, and the first paid video of a visit starts the
// countdown after which the cycle is full again. The store's tile plays a video while videos remain.
#pragma once

#include <vector>

#include "ads/AdController.h"
#include "data/prefs/Pref.h"
#include "engine/core/Component.h"

namespace Tarvelo {

class DeviceTimer;

namespace GemVideos {
inline constexpr const char* gemVideoTimerId = "gemVideoTimerId";
// Videos left in the cycle.
inline constexpr const char* counterKey = "GemVideos";
int StoredCounter();
}  // namespace GemVideos

class WatchedGemsVideo final : public Component {
public:
    void RewardVideoCallback(AdStatus status);
    void OnClickWatchAgain();
    void OnClickWatchAgainRetry();
    void OnClickBack();
    void OnClickGetIt() { OnClickBack(); }
    void ShowUI(int /*thisState*/) {}

    int videoCounter = 0;
    int maxVideoCount = 0;
    std::vector<int> rewardIncr;
    int nextTime = 10800;
    int consecutiveVideos = -1;

    int GetRewardValue(int count) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void LoadJsonValues();
    void SetUiGems();
    void ToggleMainUi(bool mainUiShown);
    void ShowTimer(bool timerShown);
    void InitTimer();
    void StartTimer(int time);
    void OnTimerEnd();
    void DecreaseVideoCounter();
    void DecideReward();
    void SetReward(int reward);
    Routine UpdateTimerText();

    DeviceTimer* gemVideoTimer = nullptr;
    RoutineHandle timerTextRoutine;
    bool isEnabling = false;
};

// The free-diamonds tile of the stores.
class PanelDiamondReward final : public Component {
public:
    void OnClickBuy();
    void RewardVideoAdCallback(AdStatus status);

    int videoCounter = 0;
    int maxVideos = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void LoadValues();
    void InitTimer();
    void ShowTimer(bool timerShown);
    void OnTimerEnd();
    Routine UpdateTimerText();

    DeviceTimer* gemVideoTimer = nullptr;
    RoutineHandle timerTextRoutine;
};

}  // namespace Tarvelo
