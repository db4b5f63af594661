/*
 * Switches overlays by child name and handles the buttons of two of them. The loading overlay
 * keeps its retry callback after use, so the same request can be repeated.
 */
#include "ludo/popups/InGamePopupsManager.h"

#include "engine/ui/Controls.h"
#include "ludo/match/InGameUIManager.h"

namespace Tarvelo {

REGISTER_COMPONENT(InGamePopupsManager);
REGISTER_COMPONENT(InGameLoading);
REGISTER_COMPONENT(InGameDataConflict);

// Does not touch the retry button, which stays as it was last set.
void InGamePopupsManager::ShowLoading(const InGameRetryRequest& retry, bool isShown) {
    if (retry) Find<InGameLoading>("Loading").AddRetryDelegate(retry);
    Find("Loading").SetActive(isShown);
}

// Shows the button only; the overlay itself must already be open.
void InGamePopupsManager::ShowLoadingRetry() { Find<InGameLoading>("Loading").ShowRetryPopUp(true); }

void InGameLoading::OnCreate() {
    Find<Button>("RetryRoot/RetryBtn").onClick.Add(this, &InGameLoading::OnClickRetry);
}

// Hidden first, so that a retry which fails at once can offer itself again.
void InGameLoading::OnClickRetry() {
    ShowRetryPopUp(false);
    retryEvent();
}

void InGameDataConflict::OnCreate() {
    Find<Button>("BtnEnd").onClick.Add(this, &InGameDataConflict::OnClickEnd);
}

void InGameDataConflict::OnClickEnd() {
    SetActive(false);
    InGameUIManager::GetInstance()->ExitToMenu();
}

}  // namespace Tarvelo
