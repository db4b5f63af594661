// What every screen that pays for a rewarded video does the same way: the loading overlay while the
// video is sought, the audio held while it plays, and the listener set again for the next one; and what the
// free-coins and free-diamonds popups, buttons and tiles share: their countdown, resumed and shown, the
// button that stands in for another while the cycle is used up, and the hand-over of a paid video to the
// popup.
#pragma once

#include <functional>
#include <string>

#include "ads/AdController.h"
#include "engine/core/Routine.h"
#include "shell/screens/LoadingOverlay.h"

namespace Tarvelo {
class CountdownTimer;
class Node;
}  // namespace Tarvelo

namespace Tarvelo::RewardVideo {

// Shows the overlay, with `retry` as its retry, and asks for the video.
void Play(const VideoStatusEvent& handler, RetryEvent retry);
void HideLoader();
void PauseAudio(bool paused);
// Once a video has closed or paid: `handler` listens again, the audio comes back and the overlay goes.
// `paid`, when given, runs after the new listener is set and before the overlay gives the focus back, so
// that a control it selects keeps the focus.
void Finish(const VideoStatusEvent& handler, const std::function<void()>& paid = {});
// "video_rewards" with one parameter.
void LogVideoEvent(const char* parameter, const char* value);
// The "video_rewards" events of a retry from the overlay and of a video that failed to load.
void LogRetry();
void LogLoadFailed();

// Opens a reward popup in place of the screen shown, scaled in, with the footer.
void OpenPopup(int state);

// What a button or a tile that plays a video for a popup does with the video's news: the audio is held while
// it plays, and once it closes or pays it is finished; a paid video is then `handedOver` to the popup.
void AnswerForPopup(AdStatus status, const VideoStatusEvent& self, const std::function<void()>& handedOver);

// Resumes the cycle's countdown stored under `id`, which calls `ended` when it ends (at once, when its end
// has passed while nothing showed it), and calls `whileRunning` when it still runs. False when none is
// stored.
bool ResumeCountdown(CountdownTimer& timer, const std::string& id, Callback<> ended,
                     const std::function<void()>& whileRunning);

// While `timer` runs, `show` gets its remaining time, formatted, once a second.
Routine ShowCountdown(const CountdownTimer& timer, std::function<void(const std::string&)> show);

// Puts `shownAfter` in the place of `shownBefore` when `swapped`, and back when not. The focus goes to the
// button that takes the place of the focused one.
void SwapButtons(Node& shownBefore, Node& shownAfter, bool swapped);

}  // namespace Tarvelo::RewardVideo
