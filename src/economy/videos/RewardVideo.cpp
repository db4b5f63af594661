/*
 * Wraps the steps around a rewarded video: Play shows the overlay and asks for the video, and
 * Finish sets the listener again, resumes the audio and hides the overlay. AnswerForPopup joins
 * these for callers that pass a paid video on to a popup. The countdown and button helpers keep no
 * state and work on what the caller hands them.
 */
#include "economy/videos/RewardVideo.h"

#include "engine/base/Log.h"
#include "engine/devices/Audio.h"
#include "engine/ui/Controls.h"
#include "shell/Shell.h"
#include "shell/services/AnalyticsManager.h"
#include "shell/time/CountdownTimers.h"
#include "shell/time/TimeFormator.h"

namespace Tarvelo::RewardVideo {

namespace {

// Makes `handler` the listener of the next video's load.
void Rearm(const VideoStatusEvent& handler) {
    // Taken off first, so that the request does not leave the same handler registered twice.
    AdController::instance->UnRegisterCallBack(handler);
    AdController::instance->RequestVideo(handler);
}

}  // namespace

void Play(const VideoStatusEvent& handler, RetryEvent retry) {
    GameUIHandler::instance->ShowLoading(AdController::instance->adLoadingTimeOut, std::move(retry));
    AdController::instance->UnRegisterCallBack(handler);
    AdController::instance->ShowRewardedVideo(handler);
}

void HideLoader() { GameUIHandler::instance->HideLoading(); }

void PauseAudio(bool paused) { Service<Audio>().isPaused = paused; }

void Finish(const VideoStatusEvent& handler, const std::function<void()>& paid) {
    Rearm(handler);
    if (paid) paid();
    PauseAudio(false);
    HideLoader();
}

void LogVideoEvent(const char* parameter, const char* value) {
    Root().analyticsManager->LogEvent("video_rewards", parameter, value);
}

void LogRetry() { LogVideoEvent("Video_Retry", "Video_Retry"); }

void LogLoadFailed() { LogVideoEvent("Video_Loading_Failed", "Video_Loading_Failed"); }

void OpenPopup(int state) {
    Screens().TransitionToState(state, false, false, true, ScreenAnimType::ForwardScaleTransition, true,
                                0.2f);
}

void AnswerForPopup(AdStatus status, const VideoStatusEvent& self, const std::function<void()>& handedOver) {
    switch (status) {
        case AdStatus::OPENED: PauseAudio(true); break;
        case AdStatus::CLOSED:
        case AdStatus::REWARDED:
            // Closing and paying end the video alike. Only REWARDED goes on to handedOver, and
            // only after Finish, so the popup takes over with the audio back and the overlay told
            // to hide.
            Finish(self);
            if (status == AdStatus::REWARDED) handedOver();
            break;
        default: break;
    }
}

bool ResumeCountdown(CountdownTimer& timer, const std::string& id, Callback<> ended,
                     const std::function<void()>& whileRunning) {
    if (!timer.ResumeTimer(id, std::move(ended))) return false;
    // A stored countdown may already have ended in the resume; whileRunning is then skipped, but
    // the result is still true.
    if (timer.GetIsTimerRunning()) {
        Log::Debug("Resuming the countdown {}", id);
        whileRunning();
    }
    return true;
}

Routine ShowCountdown(const CountdownTimer& timer, std::function<void(const std::string&)> show) {
    while (timer.GetIsTimerRunning()) {
        show(TimeFormator::FormatedTime(timer.GetRemainingTime()));
        co_await Seconds(1);
    }
}

void SwapButtons(Node& shownBefore, Node& shownAfter, bool swapped) {
    // Asked before anything is hidden. With swapped true, shownBefore is about to go, and
    // shownAfter gets the focus only if shownBefore had it.
    const bool hadFocus = (swapped ? shownBefore : shownAfter).Get<Button>().IsSelected();
    shownBefore.SetActive(!swapped);
    shownAfter.SetActive(swapped);
    if (hadFocus) (swapped ? shownAfter : shownBefore).Get<Button>().Select();
}

}  // namespace Tarvelo::RewardVideo
