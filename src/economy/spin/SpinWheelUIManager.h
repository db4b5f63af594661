// The spin-wheel screen of each game scene ("SpinWheelUIScreen"): SpinWheelUIManager switches its panels,
// keeps the countdown to the next free spin, plays the rewarded video that earns a spin and leaves. The wheel
// panel SpinWheelUI holds the spin and back buttons; SpinWheelCongratsUI shows and pays a win;
// WatchVideoSpinUI lies over the wheel while the free spin is not due.
//
// A win is paid once on every path: by closing the result, by leaving it with the back key or the countdown,
// or, after a spin-again video, as a pending amount. A popup that comes as the wheel lands holds the result
// back until it closes. The server books free-spin wins itself, so the totals of a profile that it made after
// the booking (brought by a reconnection while the wheel turns, or by a purchase while the win is shown) hold
// it, and the win is not added again; the spin's answer tells when the booking was.
#pragma once

#include "economy/store/InAppManager.h"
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
    // The count of the server's totals taken when the last free spin was asked for. The server books the win
    // as it answers, and until its answer tells when, totals that it sends from then on count as holding it.
    int totalsAtSpin = 0;
    // The spin pack, which doubles every later win, and its price when the screen was made.
    LiveProductInfo productInfo;
    std::string spinPackPrice;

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
    // The server's totals came in since the last free spin was asked for, so the wallet holds its win.
    bool IsWinInServerTotals() const;
    // Pays the win shown by the result panel, once, unless the server's totals hold it already.
    void PayShownWin(bool isOfflineTransaction);
    // Writes the spin pack's price on a panel's buy button.
    void DisplayPrice(Component& panel, const std::string& buttonPath) const;
    // Asks for the spin pack; `bought` is told of the purchase that the service completes.
    void BuySpinPack(IAPPurchaseSucced bought) const;
    // A purchase of the spin pack: owns it from now on and has the server confirm it. False for any
    // other purchase, or none, which changes nothing.
    bool TakeSpinPack(const PurchaseRecord* purchase) const;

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

    // The wheel has landed and its result has not been shown yet.
    bool IsResultDue() const { return isResultDue; }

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
    bool isResultDue = false;
};

class SpinWheelCongratsUI final : public Component {
public:
    // The shown win has not been paid yet.
    bool firstTime = false;

    // The server's totals came in since the spin was asked for, so the wallet holds its win already.
    bool IsInServerTotals() const;

    void OnClickClose();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowRewardPrice();
    void ShowWatchCounter();
    void OnClickSpinAgain();
    void OnClickBuy();
    void OnPurchased(const PurchaseRecord* purchase);
    void PayToWallet();

    SpinWheelUIManager* manager = nullptr;
};

class WatchVideoSpinUI final : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClickBuy();
    void OnPurchased(const PurchaseRecord* purchase);

    SpinWheelUIManager* manager = nullptr;
};

}  // namespace Tarvelo
