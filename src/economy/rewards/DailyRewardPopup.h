// Shows the daily bonus that the server delivered in the profile's bonus record, with the day number, the
// next day's amount and a double-up for a rewarded video. The bonus itself is already in the balance; closing
// counts the wallet up, credits what the double-up added as a pending amount, empties the record and raises
// dailyRewardPopupEvent, on which the main menu goes on with its chain.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

enum class AdStatus;

namespace DailyReward {

// The amount shown as the next day's: the list holds day 1 first, so index `day` is the following day.
// 0 for an empty list.
int NextDayAmount(const std::vector<int>& amounts, int day);

}  // namespace DailyReward

class DailyRewardPopup final : public Component {
public:
    // Raised once at each closing, after the profile is saved.
    static inline Event<> dailyRewardPopupEvent;

    int totalReward = 0;

    void OnClickDouble();
    void OnClickDoubleRetry();
    void RewardVideoCallback(AdStatus status);
    void OnClickClose();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetDayCountUI();
    void DecideReward();
    void SetReward(int reward, int count);
    void DecreaseVideoCounter();

    int day = 1;
    int dailyBonusVideo = 0;
    int coinsAfterDoubleUp = 0;
    int videoCounter = 0;
    bool doubledUp = false;
    int reward = 0;
    bool isClosing = false;
};

}  // namespace Tarvelo
