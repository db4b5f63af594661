/*
 * Runs the free-diamonds cycle for a popup and a store tile, which share a stored counter and a
 * timer id but keep their own copies of the count. In the popup a paid video moves one step along
 * the reward table, lowers the counter, starts the countdown if it is the first of the visit, and
 * adds the diamonds. The tile plays a video itself and then opens the popup, which makes the
 * payment. When the countdown ends, whichever component is told writes a full counter back to the
 * shared key.
 */
#include "economy/videos/WatchedGemsVideo.h"

#include "economy/videos/RewardVideo.h"

#include <algorithm>

#include "data/static/GameDataHandler.h"
#include "economy/wallet/InventoryManager.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/devices/Audio.h"
#include "engine/ui/Controls.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/screens/LoadingOverlay.h"
#include "shell/services/AnalyticsManager.h"
#include "shell/time/CountdownTimers.h"

namespace Tarvelo {

REGISTER_COMPONENT(WatchedGemsVideo);
REGISTER_COMPONENT(PanelDiamondReward);

using namespace RewardVideo;

// Falls back to a full cycle when no counter has been stored yet.
int GemVideos::StoredCounter() {
    return Prefs().GetInt(counterKey, GameDataHandler::Get_NumberOfRewardedVideo());
}

// The popup.

void WatchedGemsVideo::OnCreate() {
    using Self = WatchedGemsVideo;
    gemVideoTimer = &GetNode().GetOrAdd<DeviceTimer>();
    Find<Button>("Main/BtnClose").onClick.Add(this, &Self::OnClickBack);
    Find<Button>("Main/BtnWatchAgain").onClick.Add(this, &Self::OnClickWatchAgain);
    Find<Button>("Main/BtnGetIt").onClick.Add(this, &Self::OnClickGetIt);
    Find<Button>("Secondary/BtnBack").onClick.Add(this, &Self::OnClickBack);
    LoadJsonValues();
}

// Called on creation, when there is no countdown to resume, and after a refill. It takes the
// counter from the stored key, so a changed count has to be stored before this is called.
void WatchedGemsVideo::LoadJsonValues() {
    maxVideoCount = GameDataHandler::Get_NumberOfRewardedVideo();
    videoCounter = GemVideos::StoredCounter();
    rewardIncr = GameDataHandler::Get_gem_reward_video_ad_config();
    // GetRewardValue and DecideReward rely on at least one entry: front() and back() on an empty
    // vector are undefined. A single 0 makes the videos pay nothing instead.
    if (rewardIncr.empty()) rewardIncr = {0};
    nextTime = GameDataHandler::Get_GemsRewardedVideoWatch_Time() * 3600;
    Prefs().SetInt(GemVideos::counterKey, videoCounter);
}

// The view is set from the stored counter before the countdown is resumed. If the countdown turns
// out to have ended, OnTimerEnd runs inside InitTimer and repaints the popup with a full cycle.
void WatchedGemsVideo::OnEnable() {
    consecutiveVideos = -1;
    BackKey().AddEscClickDelegate(this, &WatchedGemsVideo::OnClickBack);
    SetUiGems();
    maxVideoCount = GameDataHandler::Get_NumberOfRewardedVideo();
    videoCounter = GemVideos::StoredCounter();
    SetPlainText(Find("Main/BtnWatchAgain/Count/TxtCount"), std::to_string(videoCounter));
    SetTerm(Find("Main/BtnWatchAgain/TxtGetDiamonds"), Locale::Get_d1_Diamonds,
            {std::to_string(GetRewardValue(0))});
    SetPlainText(Find("Main/TxtGemReward"), "0");
    ToggleMainUi(videoCounter > 0);
    ShowTimer(videoCounter <= 0);
    // A countdown that ended while the popup was closed refills the cycle, and the popup stays.
    isEnabling = true;
    InitTimer();
    isEnabling = false;
}

void WatchedGemsVideo::OnDisable() {
    BackKey().RemoveEscClickDelegate(this, &WatchedGemsVideo::OnClickBack);
    consecutiveVideos = -1;
}

void WatchedGemsVideo::SetUiGems() {
    SetPlainText(Find("Main/TxtGems"), FormatAmount(Root().inventoryManager->GetDiamonds()));
}

void WatchedGemsVideo::ToggleMainUi(bool mainUiShown) {
    Find("Main").SetActive(mainUiShown);
    Find("Secondary").SetActive(!mainUiShown);
}

// Swaps the watch button for one that merely closes the popup. The main view stays as it is, so
// after the last video the player can still see the reward.
void WatchedGemsVideo::ShowTimer(bool timerShown) {
    Log::Debug("Showing timer: {}", timerShown);
    Find("Timer").SetActive(timerShown);
    SwapButtons(Find("Main/BtnWatchAgain"), Find("Main/BtnGetIt"), timerShown);
}

// With nothing to resume, the settings and the stored counter are read again.
void WatchedGemsVideo::InitTimer() {
    if (ResumeCountdown(*gemVideoTimer, GemVideos::gemVideoTimerId, {this, &WatchedGemsVideo::OnTimerEnd},
                        [this] { RestartRoutine(timerTextRoutine, UpdateTimerText()); }))
        return;
    Log::Debug("No timer was running");
    LoadJsonValues();
}

Routine WatchedGemsVideo::UpdateTimerText() {
    return ShowCountdown(*gemVideoTimer,
                         [this](const std::string& text) { SetPlainText(Find("Timer/TxtTimer"), text); });
}

void WatchedGemsVideo::OnClickWatchAgain() {
    PlayClick();
    Log::Debug("Showing ad now: {} videos remaining", videoCounter);
    Play({this, &WatchedGemsVideo::RewardVideoCallback}, {this, &WatchedGemsVideo::OnClickWatchAgainRetry});
}

void WatchedGemsVideo::OnClickWatchAgainRetry() {
    LogRetry();
    OnClickWatchAgain();
}

void WatchedGemsVideo::RewardVideoCallback(AdStatus status) {
    Log::Debug("--------> I am here with Gems");
    switch (status) {
        case AdStatus::FAILED_TO_LOAD: LogLoadFailed(); break;
        case AdStatus::OPENED: PauseAudio(true); break;
        case AdStatus::CLOSED: Finish({this, &WatchedGemsVideo::RewardVideoCallback}); break;
        case AdStatus::REWARDED:
            // Goes from -1 to 0 on the first video of a visit, which makes it a direct index into
            // the reward table. It has to be raised before DecideReward reads it.
            ++consecutiveVideos;
            Finish({this, &WatchedGemsVideo::RewardVideoCallback}, [this] {
                // The counter is lowered first because DecideReward looks at it to tell whether
                // the cycle has just been used up.
                DecreaseVideoCounter();
                DecideReward();
            });
            LogVideoEvent("Video_Rewards", "Rewarded_Button_Clicked_Diamonds");
            break;
        default: break;
    }
}

void WatchedGemsVideo::DecreaseVideoCounter() {
    --videoCounter;
    Prefs().SetInt(GemVideos::counterKey, videoCounter);
    SetPlainText(Find("Main/BtnWatchAgain/Count/TxtCount"), std::to_string(videoCounter));
    ShowTimer(videoCounter <= 0);
}

// Out-of-range steps get the nearest end of the table. With {5, 10, 15}, step -1 gives 5, step 1
// gives 10 and step 7 gives 15.
int WatchedGemsVideo::GetRewardValue(int count) const {
    if (count < 0) return rewardIncr.front();
    if (count >= static_cast<int>(rewardIncr.size())) return rewardIncr.back();
    return rewardIncr[count];
}

// Pays the current step, holding at the last entry: with {5, 10, 15}, four videos in one visit pay
// 5, 10, 15 and 15. Step 0 also starts the countdown.
void WatchedGemsVideo::DecideReward() {
    const int i = std::min(consecutiveVideos, static_cast<int>(rewardIncr.size()) - 1);
    const int reward = GetRewardValue(i);
    if (i == 0) StartTimer(nextTime);
    SetReward(reward);
    // Reset only after SetReward, which still needs the step to work out the next offer.
    if (videoCounter <= 0) consecutiveVideos = -1;
}

void WatchedGemsVideo::SetReward(int reward) {
    Log::Debug("Reward set: {}", reward);
    SetPlainText(Find("Main/TxtGemReward"), std::to_string(reward));
    Root().inventoryManager->AddDiamonds(reward, true);
    const int last = static_cast<int>(rewardIncr.size()) - 1;
    // The offer changes only while the table has a further entry; at the top the label keeps its
    // last amount. After step 0 of {5, 10, 15} it shows 10. The clamp needs a first entry no
    // greater than the last, as std::clamp requires ordered bounds.
    if (consecutiveVideos >= 0 && consecutiveVideos < last) {
        const int next = std::clamp(rewardIncr[consecutiveVideos + 1], rewardIncr.front(), rewardIncr.back());
        SetTerm(Find("Main/BtnWatchAgain/TxtGetDiamonds"), Locale::Get_d1_Diamonds, {std::to_string(next)});
    }
    // Refreshed after AddDiamonds so that the balance shown includes this reward.
    SetUiGems();
}

void WatchedGemsVideo::StartTimer(int time) {
    Log::Debug("Starting timer for gems");
    gemVideoTimer->StartTimer(time, {this, &WatchedGemsVideo::OnTimerEnd}, GemVideos::gemVideoTimerId);
    RestartRoutine(timerTextRoutine, UpdateTimerText());
}

// Refills the cycle, shows the main view again and then leaves the popup, unless OnEnable is still
// running.
void WatchedGemsVideo::OnTimerEnd() {
    Log::Debug("Timer ended, resetting values");
    videoCounter = maxVideoCount;
    // Must come before LoadJsonValues, which sets videoCounter from this key and would otherwise
    // bring back the used-up count.
    Prefs().SetInt(GemVideos::counterKey, videoCounter);
    LoadJsonValues();
    ToggleMainUi(true);
    ShowTimer(false);
    SetPlainText(Find("Main/BtnWatchAgain/Count/TxtCount"), std::to_string(videoCounter));
    if (!isEnabling) OnClickBack();
}

void WatchedGemsVideo::OnClickBack() {
    PlayClick();
    GoBack();
}

// The tile.

void PanelDiamondReward::OnCreate() {
    // Before the first enabling, whose resumed countdown may end at once and refill the cycle.
    maxVideos = GameDataHandler::Get_NumberOfRewardedVideo();
    gemVideoTimer = &GetNode().GetOrAdd<DeviceTimer>();
    Find<Button>("BtnBuy").onClick.Add(this, &PanelDiamondReward::OnClickBuy);
}

// InitTimer goes first because a countdown that has ended stores a full counter, which LoadValues
// then reads. LoadValues also has the last word on whether the timer or the count is shown.
void PanelDiamondReward::OnEnable() {
    InitTimer();
    LoadValues();
}

void PanelDiamondReward::InitTimer() {
    if (ResumeCountdown(*gemVideoTimer, GemVideos::gemVideoTimerId, {this, &PanelDiamondReward::OnTimerEnd},
                        [this] { RestartRoutine(timerTextRoutine, UpdateTimerText()); }))
        return;
    Log::Debug("No timer was running");
    ShowTimer(false);
}

void PanelDiamondReward::LoadValues() {
    maxVideos = GameDataHandler::Get_NumberOfRewardedVideo();
    videoCounter = Prefs().GetInt(GemVideos::counterKey, maxVideos);
    Log::Debug("videos: {} max: {}", videoCounter, maxVideos);
    SetPlainText(Find("Count/TxtCount"), std::to_string(videoCounter));
    ShowTimer(videoCounter <= 0);
}

// The count and the button's caption give way to the countdown only when no videos are left. Until
// then the countdown text may be updated while hidden.
void PanelDiamondReward::ShowTimer(bool timerShown) {
    Find("BtnBuy/TxtButton").SetActive(!timerShown);
    Find("Count").SetActive(!timerShown);
    Find("BtnBuy/TxtTimer").SetActive(timerShown);
}

Routine PanelDiamondReward::UpdateTimerText() {
    return ShowCountdown(*gemVideoTimer,
                         [this](const std::string& text) { SetPlainText(Find("BtnBuy/TxtTimer"), text); });
}

// Writes the full count to the shared key, where the popup finds it on its next enabling.
void PanelDiamondReward::OnTimerEnd() {
    Log::Debug("Timer ended, resetting values");
    ShowTimer(false);
    SetPlainText(Find("Count/TxtCount"), std::to_string(maxVideos));
    Prefs().SetInt(GemVideos::counterKey, maxVideos);
}

// Also serves as the retry action, so the count is checked again before another attempt. With none
// left the popup opens and shows the countdown.
void PanelDiamondReward::OnClickBuy() {
    if (videoCounter > 0) {
        Play({this, &PanelDiamondReward::RewardVideoAdCallback}, {this, &PanelDiamondReward::OnClickBuy});
        return;
    }
    OpenScreen(UiScreenState::WatchedGemVideoPopup);
}

void PanelDiamondReward::RewardVideoAdCallback(AdStatus status) {
    Log::Debug("Callback called for gem video: Status: {}", AdStatusName(status));
    // The popup must be open before it is given the reward: its OnEnable sets the step back to -1,
    // and the callback then raises it to 0, paying the first entry and starting the countdown.
    AnswerForPopup(status, {this, &PanelDiamondReward::RewardVideoAdCallback}, [] {
        OpenPopup(UiScreenState::WatchedGemVideoPopup);
        Root().UIPanels[UiScreenState::WatchedGemVideoPopup]->Get<WatchedGemsVideo>().RewardVideoCallback(
            AdStatus::REWARDED);
    });
}

}  // namespace Tarvelo
