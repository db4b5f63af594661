#include "economy/videos/RewardVideo.h"

#include "engine/devices/Audio.h"
#include "shell/Shell.h"
#include "shell/services/AnalyticsManager.h"

namespace Tarvelo::RewardVideo {

void Play(const VideoStatusEvent& handler, RetryEvent retry) {
    GameUIHandler::instance->ShowLoading(AdController::instance->adLoadingTimeOut, std::move(retry));
    AdController::instance->UnRegisterCallBack(handler);
    AdController::instance->ShowRewardedVideo(handler);
}

void Rearm(const VideoStatusEvent& handler) {
    AdController::instance->UnRegisterCallBack(handler);
    AdController::instance->RequestVideo(handler);
}

void HideLoader() { GameUIHandler::instance->HideLoading(); }

void PauseAudio(bool paused) { Service<Audio>().isPaused = paused; }

void LogVideoEvent(const char* parameter, const char* value) {
    Root().analyticsManager->LogEvent("video_rewards", parameter, value);
}

}  // namespace Tarvelo::RewardVideo
