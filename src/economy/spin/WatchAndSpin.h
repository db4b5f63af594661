// The watch-and-spin turn that the online result screens may offer: WatchAndSpin asks for a rewarded video
// and then shows the in-match wheel panel SpinWheel, whose spin lands on a sector of the built-in wheel and
// announces it in the RewardPopup. The result screens decide when to offer it; the operator's switches for a
// won and a lost game are off, so in play it stays hidden.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

enum class AdStatus;

// Marks the in-match wheel's turning part.
class Wheel final : public Component {};

class SpinWheel final : public Component {
public:
    static constexpr double kTurnSeconds = 2;

    static SpinWheel* GetInstance();

    void ShowSpinWheel();
    void HideSpeenWheel();
    void SpinWheelRewarded();
    bool IsRewardPopupOn() const;

private:
    void OnCreate() override;
    void OnClickSpin();
    Routine Turn(int sector);

    static inline Handle<SpinWheel> instance;
    std::vector<int> values;
    bool isTurning = false;
};

class WatchAndSpin final : public Component {
public:
    // The popup is open or its video or wheel is going on; the result screens ignore their menu button.
    static inline bool spinOn = false;

    void OnClickClose();
    void OnClickWatch();
    void AdCallback(AdStatus status);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetUI();
};

}  // namespace Tarvelo
