// What every screen that pays for a rewarded video does the same way: the loading overlay while the
// video is sought, the audio held while it plays, and the listener set again for the next one.
#pragma once

#include "ads/AdController.h"
#include "shell/screens/LoadingOverlay.h"

namespace Tarvelo::RewardVideo {

// Shows the overlay, with `retry` as its retry, and asks for the video.
void Play(const VideoStatusEvent& handler, RetryEvent retry);
// Makes `handler` the listener of the next video's load.
void Rearm(const VideoStatusEvent& handler);
void HideLoader();
void PauseAudio(bool paused);
// "video_rewards" with one parameter.
void LogVideoEvent(const char* parameter, const char* value);

}  // namespace Tarvelo::RewardVideo
