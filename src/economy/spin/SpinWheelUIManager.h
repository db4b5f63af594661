// The spin-wheel screen of each game scene ("SpinWheelUIScreen"): SpinWheelUIManager switches its panels,
// keeps the countdown to the next free spin, plays the rewarded video that earns a spin and leaves. The wheel
// panel SpinWheelUI holds the spin and back buttons; SpinWheelCongratsUI shows and pays a win;
// WatchVideoSpinUI lies over the wheel while the free spin is not due.
//
// A win is paid once on every path: by closing the result, by leaving it with the back key or the countdown,
// or, after a spin-again video, as a pending amount. The server books free-spin wins itself.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

enum class AdStatus;
class Button;
class GlobalTimer;
class RotateSpinWheel;
class SpinWheelApi;
class SpinWheelCongratsUI;
class SpinWheelUI;
class WatchVideoSpinUI;

enum class SPINWHEELSTATES { SpinState, WatchVideoSpinUI, SpinWheelUI, SpinWheelCongratsUI };

class SpinWheelUIManager final : public Component {
public:
    static inline Handle<SpinWheelUIManager> instance;

    int winAmount = 0;
    // The video in progress was started from the result panel.
    bool isSpinAgain = false;
    SPINWHEELSTATES spinWheelCurrState = SPINWHEELSTATES::SpinState;
    SPINWHEELSTATES spinWheelPrevState = SPINWHEELSTATES::SpinState;

    RotateSpinWheel& rotateSpinWheel() const;
    SpinWheelUI& spinWheelUI() const;
    SpinWheelCongratsUI& spinWheelCongratsUI() const;
    WatchVideoSpinUI& watchVideoUi() const;
    Node& Panel(SPINWHEELSTATES state) const;

    void TransitionToState(SPINWHEELSTATES state);
    void StartTimers() { RestartRoutine(initRoutine, InitTimers()); }
    void OnSpinWheelTimerFinished();
    void WatchVideo();
    void OnWatchVideoLevelUp() { WatchVideo(); }
    void WatchVideoRetry();
    void AdCallbackHandler(AdStatus status);
    void UpdateSpinAgainReward();
    void OnExitSpinWheel();
    // The result panel's win went to the wallet: credits the coins and rewrites the menu's wallet.
    void CreditWin(bool isOfflineTransaction);

private:
    void OnCreate() override;
    void OnStart() override { instance = this; }
    void OnEnable() override;
    void OnDisable() override;
    Routine InitTimers();
    Routine UpdateSpinWheelTimerText();
    void OnRewardedVideo();

    SpinWheelApi* spinWheelApi = nullptr;
    GlobalTimer* spinWheelTimer = nullptr;
    RoutineHandle initRoutine, spinWheelTimerCorutine;
};

class SpinWheelUI final : public Component {
public:
    // Leaving the screen is refused: a spin is going on.
    bool escNotAllowed = false;
    // Set by the rewarded-video step, which unblocks the wheel itself.
    bool skipTimerCheck = false;

    void SpinBlocker(bool status);
    void DisableButtons();
    void EnableButtons();
    void UnlockAfterFailure();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowSpinWheel();
    Routine BuildWheel();
    Routine CheckTimmerStatus();
    void OnClickSpin();
    void OnSpinFinishCallBack(int value);
    void HideSpinWheelBackBtn();
    void ShowResult();
    void OnClickBack();

    SpinWheelUIManager* manager = nullptr;
    CallHandle pendingResult;
};

class SpinWheelCongratsUI final : public Component {
public:
    // The shown win has not been paid yet.
    bool firstTime = false;

    void OnClickClose();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowRewardPrice();
    void ShowWatchCounter();
    void OnClickSpinAgain();

    SpinWheelUIManager* manager = nullptr;
};

class WatchVideoSpinUI final : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    SpinWheelUIManager* manager = nullptr;
};

}  // namespace Tarvelo
