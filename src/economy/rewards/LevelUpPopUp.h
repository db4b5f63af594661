// Celebrates a new level over the main menu of either game. It first shows the previous level; its opening
// animation then shows the new one with the reward (2000 coins and 5 diamonds). Okay claims the reward with
// GET /rv/level, one claim at a time and only once the level is shown. Only the server's booking pays the
// reward and records the level as "PreLevel"; a failed claim, Okay without a network and Back close the
// popup and leave the level due, and the menu puts it off until the next run rather than open it again.
// Each way out raises levelUpPopupEvent, which lets the main menu go on with its chain; an answer that comes
// while another popup lies over this one closes it once that popup has gone.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

struct HttpReply;

class LevelUpAnimationHandler final : public Component {
public:
    static constexpr double kRevealDelay = 0.8;

    int rewardedCoins = 2000;
    int rewardedDiamonds = 10;
    // The new level, its reward and its mark are shown.
    bool isUpdated = false;

    void UpdateLevelValue();
    void checkForRewardedVideoAvailable();

private:
    void OnEnable() override;
    Routine PlayOpening();
};

class LevelUpPopUp final : public Component {
public:
    // Raised once at the end of the okay step.
    static inline Event<> levelUpPopupEvent;

    // The player closed the popup in this run with the level still due.
    static bool IsPutOff();

    void ClaimLevelUpReward();
    // Pays the reward that the server has booked, unless a profile that the wallet took holds it already.
    void OnClickOkay(bool isInWallet);
    void OnClickSpinWheel();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetData();
    void OnClaimReply(const HttpReply& reply);
    void OnClickBack();
    // Closes without a reward; the level stays due.
    void PutOff();
    void Close();
    Routine CloseOnceShown();
    Routine ShowSpinWheel();

    LevelUpAnimationHandler* animation = nullptr;
    bool isClaiming = false;
    // The level whose claim was answered while another popup lay over this one; 0 for none.
    int closeDueAtLevel = 0;
};

}  // namespace Tarvelo
