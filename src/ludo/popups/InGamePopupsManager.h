// The overlays that the loader, the turn engine and the online layer switch, beside the match's states.
// It sits on "InGameUIManager", whose children "Loading", "DataConflict", "NoInternet", "PrevGame" and
// "Waiting" are the files of this folder named InGameLoading, InGameDataConflict, NoInternet, PrevGame
// and Waiting.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

using InGameRetryRequest = Callback<>;

class InGamePopupsManager final : public Component {
public:
    // An empty `retry` leaves the earlier one armed.
    void ShowLoading(const InGameRetryRequest& retry, bool isShown);
    void ShowLoadingRetry();
    void ShowWaiting(bool isShown) { Find("Waiting").SetActive(isShown); }
    void ShowDataConflict() { Find("DataConflict").SetActive(true); }
    void ShowNoInternet() { Find("NoInternet").SetActive(true); }
    void ShowPrevGamePopup() { Find("PrevGame").SetActive(true); }
};

// A spinner, and a button that tries again. The overlay stays until someone hides it.
class InGameLoading final : public Component {
public:
    // Replaces the earlier one.
    void AddRetryDelegate(InGameRetryRequest retry) { retryEvent = std::move(retry); }
    void ShowRetryPopUp(bool isShown) { Find("RetryRoot").SetActive(isShown); }

private:
    void OnCreate() override;
    void OnClickRetry();

    InGameRetryRequest retryEvent;
};

// A notice after which the match cannot go on: its button leaves for the menu.
class InGameDataConflict final : public Component {
private:
    void OnCreate() override;
    void OnClickEnd();
};

}  // namespace Tarvelo
