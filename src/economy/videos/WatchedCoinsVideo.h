// Free coins for rewarded videos, in both games. A cycle holds a few videos; the first video of a full
// cycle starts a countdown on the device's clock, and once the cycle is used up each further video takes
// an hour off it instead of paying. Within one visit of the popup each video pays more, up to a ceiling,
// and the video pack doubles every payment. The main menus' button and the store's tile play a video
// while videos remain, and then hand the payment to the popup.
#pragma once

#include <vector>

#include "ads/AdController.h"
#include "engine/core/Component.h"

namespace Tarvelo {

class DeviceTimer;
class GameDataHandler;

class WatchedCoinsVideo final : public Component {
public:
    static constexpr const char* videoPackStoreId = "com.brimvale.videopack";
    static constexpr const char* prefsVideoPackBought = "videoPackBought";
    static constexpr const char* coinVideoTimerId = "coinVideoTimerId";
    static constexpr const char* counterKey = "videoCounter";
    // The videos left in the cycle: a full cycle until the counter is first stored.
    static int VideosLeft();

    // Once a run; only the stored keys outlive it.
    struct Statics {
        int nextTime = 10800;
        // The next paid video shortens the countdown instead of paying coins.
        bool reduceTimerInstead = false;
        int maxVideoCount = 3;
        int videoCounter = 0;
        bool videoPackBought = false;
        std::vector<int> initialReward;
        bool initializedCoinVideoData = false;
    };
    static Statics& State();

    static void SetDataIfNotSet();
    // clamp(initial + n * increment, initial, maximum).
    static int GetRewardValue(int multiplier);

    void RewardVideoAdCallback(AdStatus status);
    void OnClickWatchAd();
    void ShowUI(int thisState);
    void OnClickBack();
    void OnClickVideoPack();
    void OnClickReduceTime();
    void OnClickWatchAdRetry();

    int consecutiveVideos = -1;
    // The coins of the last paid video, the pack included.
    int totalReward = 0;
    bool shouldTransitionBack = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void InitTimers();
    void ResetVideoCounter();
    void StartCoinVideoTimer(int time);
    void OnCoinVideoTimerEnd();
    void ReduceCoinVideoTimer();
    void DecreaseVideoCounter();
    void SetReward(int rewardAmount, int multiplier);
    void ToggleRewardText(bool rewardTextShown, bool extraTextShown);
    void SetPopupTimerUi(bool timeShown);
    void PlayReduceTimeAnim(bool timeShown);
    void ToggleMainUi(bool mainContentShown);
    void OnVideoPackBought(const struct PurchaseRecord* purchase);
    Routine UpdateCoinVideoTimerText();
    Routine AnimateText(Node& trnObject);

    DeviceTimer* coinVideoTimer = nullptr;
    RoutineHandle timerTextRoutine;
    RoutineHandle pulseRoutine;
    bool isEnabling = false;
};

// The free-coins button of the main menus.
class WatchCoinVideoButton final : public Component {
public:
    void OnClickWatchAd();
    void RewardVideoAdCallback(AdStatus status);

    int popupState = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void InitTimers();
    void OnCoinTimerEnd();
    Routine UpdateCoinTimerText();

    DeviceTimer* coinVideoTimer = nullptr;
    RoutineHandle timerTextRoutine;
};

// The free-coins tile of the stores.
class PanelRewardVideos final : public Component {
public:
    void OnClickBuy();
    void RewardVideoCallback(AdStatus status);

    int videoCounter = 0;
    int popupState = 0;
    int maxVideoCount = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace Tarvelo
