// Shows the daily bonus that the server delivered in the profile's bonus record, with the day number, the
// next day's amount and a double-up for a rewarded video. The bonus itself is already in the balance; closing
// counts the wallet up, credits what the double-up added as a pending amount, empties the record and raises
// dailyRewardPopupEvent, on which the main menu goes on with its chain.
//
// The server sends a bonus once, in the profile that it pushes at a connection, and an empty record in every
// profile after it. So a bonus waits in the profile until its popup has shown it, and bonusArrived tells a
// menu that greeted the player long ago, before a reconnection or midnight.
#pragma once

#include "data/profile/PlayerData.h"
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
    // Raised when a profile pushed by the server has brought a bonus.
    static inline Event<> bonusArrived;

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
