/*
 * Keeps one loading overlay across scenes and runs its time-out. ShowLoader stores the callback,
 * opens the panel and starts a count that ends by offering Retry and Back. Retry only runs the
 * callback, so the overlay stays up until something hides it.
 */
#include "shell/screens/LoadingOverlay.h"

#include "engine/ui/Selection.h"
#include "shell/localization/LocalizeMe.h"

namespace Tarvelo {

REGISTER_COMPONENT(LoadingUIHandler);
REGISTER_COMPONENT(GameUIHandler);

void GameUIHandler::OnCreate() {
    // A second one destroys its own node and leaves the first in charge.
    if (instance) return GetNode().Destroy();
    instance = this;
    GetNode().SurviveSceneLoads();
}

void LoadingUIHandler::ShowLoader(float timeOut, RetryEvent retryCallback) {
    Log::Debug("<color=yellow>Show Loader</color>");
    // Here and not at creation, so that the panel is only built when it is first needed.
    if (!std::exchange(isWired, true)) {
        Panel().Find<Button>("BtnRetry").onClick.Add(this, &LoadingUIHandler::OnClickRetry);
        Panel().Find<Button>("BtnBack").onClick.Add(this, &LoadingUIHandler::OnClickBack);
    }
    onRetryEvent = std::move(retryCallback);
    ToggleLoadingPanel(true);
    ShowState(false);
    RestartRoutine(percentageRoutine, SetPercentage(timeOut));
}

Routine LoadingUIHandler::SetPercentage(float timeOut) {
    // With a time-out of 4 the text reads 0, 25, 50 and 75, one second each, and then Retry comes.
    // Zero or less offers Retry at once.
    for (float elapsed = 0; elapsed < timeOut; ++elapsed) {
        Panel()
            .Find<Text>("ImgCenter/TextPercentage")
            .SetText(std::to_string(static_cast<int>(elapsed / timeOut * 100)));
        co_await Seconds(1);
    }
    StopLoader(true);
}

void LoadingUIHandler::StopLoader(bool showRetry) {
    if (percentageRoutine.IsRunning()) Log::Debug("<color=yellow>percentageRoutine stopped</color>");
    percentageRoutine.Stop();
    if (showRetry) ShowRetry();
}

void LoadingUIHandler::HideLoader() {
    Log::Debug("<color=yellow>Hide Loader</color>");
    ToggleLoadingPanel(false);
    StopLoader(false);
}

void LoadingUIHandler::ToggleLoadingPanel(bool isShown) {
    // Showing it twice must not store the focus anew, as the first call has cleared it.
    if (Panel().IsActive() == isShown) return;
    Selection& selection = Service<Selection>();
    if (isShown) {
        focusBefore = selection.Current();
        selection.Clear();
    }
    Panel().SetActive(isShown);
    if (!isShown && focusBefore && !selection.Current()) focusBefore->Select();
}

// IsRetryOn reads the active flag of BtnRetry, so this also decides how the back key is answered.
void LoadingUIHandler::ShowState(bool isRetry) {
    for (const char* part : {"ImgCenter/TextPercentage", "ImgSpinner"})
        Panel().Find(part).SetActive(!isRetry);
    for (const char* part : {"ImgCenter/TextCenter", "BtnRetry", "BtnBack"})
        Panel().Find(part).SetActive(isRetry);
    SetTerm(Panel().Find("TextStatus"), isRetry ? Locale::Loading_Failed_ : Locale::Loading_video_);
}

}  // namespace Tarvelo
