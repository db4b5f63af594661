// The overlay that counts up to a time-out while something loads, and then offers Retry and Back.
// While it is up, the back key does not reach the screens.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class Selectable;
using RetryEvent = Callback<>;

class LoadingUIHandler final : public Component {
public:
    // From any state, and from 0 %.
    void ShowLoader(float timeOut, RetryEvent retryCallback);
    void HideLoader();
    void StopLoader(bool showRetry);
    void ShowRetry() { ShowState(true); }
    void ToggleLoadingPanel(bool isShown);
    void OnClickBack() { ToggleLoadingPanel(false); }

    bool IsShowingLoader() const { return Panel().IsActive() && !IsRetryOn(); }
    bool IsRetryOn() const { return Panel().IsActive() && Panel().Find("BtnRetry").IsActive(); }

private:
    Node& Panel() const { return Find("LoadingPanel"); }
    void ShowState(bool isRetry);
    Routine SetPercentage(float timeOut);
    void OnClickRetry() { onRetryEvent(); }

    RetryEvent onRetryEvent;
    RoutineHandle percentageRoutine;
    Handle<Selectable> focusBefore;
    bool isWired = false;
};

// The overlay's one owner, as the screens reach it.
class GameUIHandler final : public Component {
public:
    static inline Handle<GameUIHandler> instance;

    void ShowLoading(float timeOut, RetryEvent retryCallback) {
        LoadingUI().ShowLoader(timeOut, std::move(retryCallback));
    }
    void HideLoading() { LoadingUI().HideLoader(); }
    void OnClickBack() { LoadingUI().OnClickBack(); }
    bool IsShowingLoader() const { return LoadingUI().IsShowingLoader(); }
    bool IsRetryOn() const { return LoadingUI().IsRetryOn(); }

private:
    void OnCreate() override;
    LoadingUIHandler& LoadingUI() const { return Find<LoadingUIHandler>("LoadingUIHandler"); }
};

}  // namespace Tarvelo
