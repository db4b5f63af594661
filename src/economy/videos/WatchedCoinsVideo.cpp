/*
 * Runs the free-coins cycle for three components that share one per-run Statics record and a few
 * stored keys. A paid video reaches the popup's RewardVideoAdCallback, which either shortens the
 * countdown or starts it when needed, lowers the counter and adds the coins, in that order. The
 * menu button and the store tile play a video themselves while the shared counter is above zero,
 * then open the popup and pass it the reward. SetDataIfNotSet has to run before the shared counter
 * is read, since the counter is 0 until then. The popup and the button each hold a DeviceTimer,
 * both working under the same timer id.
 */
#include "economy/videos/WatchedCoinsVideo.h"

#include <algorithm>
#include <cmath>

#include "data/prefs/Pref.h"
#include "data/static/GameDataHandler.h"
#include "economy/store/InAppManager.h"
#include "economy/store/PurchaseQueues.h"
#include "economy/videos/RewardVideo.h"
#include "economy/wallet/CurrencyAnimation.h"
#include "economy/wallet/InventoryManager.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/ui/Controls.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/root/GameControllers.h"
#include "shell/services/AnalyticsManager.h"
#include "shell/time/CountdownTimers.h"
#include "shell/time/TimeFormator.h"

namespace Tarvelo {

REGISTER_COMPONENT(WatchedCoinsVideo);
REGISTER_COMPONENT(WatchCoinVideoButton);
REGISTER_COMPONENT(PanelRewardVideos);

using namespace RewardVideo;
using Self = WatchedCoinsVideo;

namespace {

// The two games have separate popup states, so the index depends on the game being played and is
// worked out again on each enabling of the button and the tile.
int PopupState() {
    return StateOfCurrentGame(UiScreenState::WatchedCoinsVideoPopup, UIState::SNLWatchedCoinsVideoPopup);
}

WatchedCoinsVideo& Popup() { return Root().UIPanels[PopupState()]->Get<WatchedCoinsVideo>(); }

}  // namespace

Self::Statics& Self::State() { return PerRun<Statics>(); }

// Reads the stored key directly and not the shared record, so it gives the right count even before
// SetDataIfNotSet has run.
int Self::VideosLeft() { return Prefs().GetInt(counterKey, GameDataHandler::Get_NumberOfRewardedVideo()); }

// Loads settings and stored progress once per run; later calls return at the flag, so they can't
// overwrite a counter that has changed since. Callers may therefore call it freely before touching
// State().
void Self::SetDataIfNotSet() {
    Statics& s = State();
    if (s.initializedCoinVideoData) return;
    s.maxVideoCount = GameDataHandler::Get_NumberOfRewardedVideo();
    // The setting is in hours and the timer takes seconds: 3 hours become 10800.
    s.nextTime = GameDataHandler::Get_RewardedVideoWatch_Time() * 3600;
    s.initialReward = GameDataHandler::Get_VideoAd_InitIncrMax();
    // GetRewardValue indexes three entries without checking, so the list is forced to that length.
    // A lone {200} becomes {200, 200, 200}, which pays a flat 200; an empty list becomes three
    // zeros.
    s.initialReward.resize(3, s.initialReward.empty() ? 0 : s.initialReward.front());
    s.videoCounter = Prefs().GetInt(counterKey, s.maxVideoCount);
    s.videoPackBought = Prefs().GetInt(prefsVideoPackBought, 0) == 1;
    s.initializedCoinVideoData = true;
    Log::Debug("<color=white>Initialized coin video data</color>");
}

// The entries are the initial reward, the increment and the ceiling. With {200, 50, 300},
// multipliers 0, 1, 2 and 3 give 200, 250, 300 and 300, and -1 gives 200. The inner max keeps the
// upper bound from falling below the lower one, which std::clamp does not allow.
int Self::GetRewardValue(int multiplier) {
    SetDataIfNotSet();
    const std::vector<int>& r = State().initialReward;
    return std::clamp(r[0] + multiplier * r[1], r[0], std::max(r[0], r[2]));
}

// The popup.

void Self::OnCreate() {
    SetDataIfNotSet();
    coinVideoTimer = &GetNode().GetOrAdd<DeviceTimer>();
    shouldTransitionBack = true;
    Find<Button>("Main/BtnClose").onClick.Add(this, &Self::OnClickBack);
    Find<Button>("SecondUi/BtnBack").onClick.Add(this, &Self::OnClickBack);
    Find<Button>("Main/BtnWatchAgain").onClick.Add(this, &Self::OnClickWatchAd);
    Find<Button>("Main/BtnVideoPack").onClick.Add(this, &Self::OnClickVideoPack);
    Find<Button>("Main/BtnReduceTime").onClick.Add(this, &Self::OnClickReduceTime);
    Find<Button>("SecondUi/BtnReduceTime").onClick.Add(this, &Self::OnClickReduceTime);
}

// Each visit starts the reward ladder again: consecutiveVideos goes to -1, so the first paid video
// raises it to 0 and pays the initial amount. The labels are filled first, then the countdown is
// resumed, and the view is chosen last because InitTimers can refill the counter.
void Self::OnEnable() {
    const Statics& s = State();
    shouldTransitionBack = true;
    consecutiveVideos = -1;
    Find("Main/BtnVideoPack").SetActive(!s.videoPackBought);
    Find("Main/TxtBonus").SetActive(s.videoPackBought);
    SetPlainText(Find("Main/BtnWatchAgain/Counter/TxtCount"), std::to_string(s.videoCounter));
    SetPlainText(Find("Main/TxtCoins"), FormatAmount(Root().inventoryManager->GetCoins()));
    SetPlainText(Find("Main/BtnVideoPack/Price/TxtPrice"),
                 Root().inAppManager->GetLiveIAPPrize(videoPackStoreId));
    SetTerm(Find("Main/BtnWatchAgain/TxtGetXCoins"), Locale::Get_d1_coins, {FormatAmount(GetRewardValue(0))});
    // A countdown that ended while the popup was closed refills the cycle, and the popup stays.
    isEnabling = true;
    InitTimers();
    isEnabling = false;
    // Countdown mode only while the cycle is used up: a refilled cycle plays videos that pay.
    SetPopupTimerUi(State().videoCounter <= 0);
    ToggleMainUi(State().videoCounter > 0);
    BackKey().AddEscClickDelegate(this, &Self::OnClickBack);
}

// Clearing shouldTransitionBack matters for a CLOSED status that arrives after the popup has gone:
// it must not trigger another step back.
void Self::OnDisable() {
    BackKey().RemoveEscClickDelegate(this, &Self::OnClickBack);
    shouldTransitionBack = false;
    consecutiveVideos = -1;
}

// A cycle's countdown starts with its first video, so having none to resume is taken to mean that
// the cycle is full, and the counter is reset. Otherwise the resumed countdown feeds both timer
// texts.
void Self::InitTimers() {
    if (ResumeCountdown(*coinVideoTimer, coinVideoTimerId, {this, &Self::OnCoinVideoTimerEnd},
                        [this] { RestartRoutine(timerTextRoutine, UpdateCoinVideoTimerText()); }))
        return;
    Log::Debug("No timer was started for coin videos");
    ResetVideoCounter();
}

// Refills the cycle in the shared record and in the stored key together, so the button, the tile
// and the next run see the same count. The reward ladder restarts as well, and the offer label
// goes back to the initial amount.
void Self::ResetVideoCounter() {
    Statics& s = State();
    s.videoCounter = GameDataHandler::Get_NumberOfRewardedVideo();
    // A full cycle pays again: a flag left from the used-up cycle would turn the next video into a
    // reduction of a countdown that no longer runs.
    s.reduceTimerInstead = false;
    SetPlainText(Find("Main/BtnWatchAgain/Counter/TxtCount"), std::to_string(s.videoCounter));
    Prefs().SetInt(counterKey, s.videoCounter);
    consecutiveVideos = -1;
    SetTerm(Find("Main/BtnWatchAgain/TxtGetXCoins"), Locale::Get_d1_coins, {FormatAmount(GetRewardValue(0))});
}

void Self::ToggleMainUi(bool mainContentShown) {
    Find("Bg").SetActive(mainContentShown);
    Find("Main").SetActive(mainContentShown);
    Find("SecondUi").SetActive(!mainContentShown);
}

// One routine writes the text in both views, so switching between them needs no restart of the
// countdown display.
Routine Self::UpdateCoinVideoTimerText() {
    return ShowCountdown(*coinVideoTimer, [this](const std::string& text) {
        SetPlainText(Find("Main/NextVideo/TextTimer"), text);
        SetPlainText(Find("SecondUi/NextVideo/TextTimer"), text);
    });
}

void Self::OnClickWatchAd() {
    PlayClick();
    Play({this, &Self::RewardVideoAdCallback}, {this, &Self::OnClickWatchAdRetry});
}

void Self::OnClickWatchAdRetry() {
    LogRetry();
    OnClickWatchAd();
}

// Entry point for callers that hold the state number. With videos left it starts one at once,
// without a further tap; with none left it stops at the countdown view.
void Self::ShowUI(int thisState) {
    if (!Screens().IsStateOn(thisState)) OpenPopup(thisState);
    const bool videosLeft = State().videoCounter > 0;
    ToggleMainUi(videosLeft);
    if (videosLeft) OnClickWatchAd();
}

// Also called directly by the button and the tile with REWARDED, after they have played the video
// themselves.
void Self::RewardVideoAdCallback(AdStatus status) {
    Log::Debug("Callback called for coin video: Status: {}", AdStatusName(status));
    const VideoStatusEvent self{this, &Self::RewardVideoAdCallback};
    switch (status) {
        case AdStatus::FAILED_TO_LOAD: LogLoadFailed(); break;
        case AdStatus::OPENED:
            shouldTransitionBack = false;
            PauseAudio(true);
            break;
        case AdStatus::CLOSED:
            // The flag is still set only if neither OPENED nor REWARDED came since the popup was
            // enabled. An ad that closes without having opened thus takes the player back, while
            // one that was shown leaves the popup in place.
            if (shouldTransitionBack) {
                shouldTransitionBack = false;
                OnClickBack();
            }
            Finish(self);
            break;
        case AdStatus::REWARDED:
            shouldTransitionBack = false;
            Finish(self, [this] {
                Statics& s = State();
                if (s.reduceTimerInstead) {
                    consecutiveVideos = -1;
                    ReduceCoinVideoTimer();
                } else {
                    ++consecutiveVideos;
                    // This test must come before the decrement, because a full counter is what
                    // marks the first video of a cycle. With a maximum of 3, the countdown starts
                    // at 3 and is left alone at 2 and 1.
                    if (s.maxVideoCount == s.videoCounter) StartCoinVideoTimer(s.nextTime);
                    DecreaseVideoCounter();
                    // Payment comes last because DecreaseVideoCounter goes through
                    // SetPopupTimerUi, which hides the reward details and rewrites the reward
                    // text. In the reverse order the player would not see what was just paid.
                    SetReward(GetRewardValue(consecutiveVideos), s.videoPackBought ? 2 : 1);
                }
            });
            LogVideoEvent("Video_Rewards", "Rewarded_Button_Clicked_Coins");
            break;
        default: break;
    }
}

// Using the last video switches the next one to shortening the countdown. Only the buttons and the
// timer row change here; the main view stays up so that the last payment can be read, and the
// countdown view appears on the next opening.
void Self::DecreaseVideoCounter() {
    Statics& s = State();
    --s.videoCounter;
    Prefs().SetInt(counterKey, s.videoCounter);
    SetPlainText(Find("Main/BtnWatchAgain/Counter/TxtCount"), std::to_string(s.videoCounter));
    s.reduceTimerInstead = s.videoCounter <= 0;
    SetPopupTimerUi(s.videoCounter <= 0);
}

// Adds the coins at once and keeps the total for the animation in OnClickBack. A reward of 250
// with the pack gives 250 * 2 = 500, and the text shows all three numbers; without the pack it
// shows only the amount.
void Self::SetReward(int rewardAmount, int multiplier) {
    Log::Debug("Setting reward to: {}", rewardAmount);
    totalReward = rewardAmount * multiplier;
    Root().inventoryManager->AddCoins(totalReward, true);
    ToggleRewardText(true, true);
    // ToggleRewardText has just shown this node along with the other extra text, so it is set
    // again here to appear only with the pack.
    Find("Main/Reward/TxtRewardCoin").SetActive(State().videoPackBought);
    if (State().videoPackBought) {
        SetTerm(Find("Main/Reward/TxtReward"), Locale::_d1_d2_d3_coins,
                {FormatAmount(rewardAmount), std::to_string(multiplier), FormatAmount(totalReward)});
    } else {
        SetTerm(Find("Main/Reward/TxtReward"), Locale::_d1_coins, {FormatAmount(rewardAmount)});
    }
    SetPlainText(Find("Main/TxtCoins"), FormatAmount(Root().inventoryManager->GetCoins()));
    // The callback raises consecutiveVideos before paying, so one step ahead is what the next
    // video brings. The amount is shown before the pack's doubling.
    SetTerm(Find("Main/BtnWatchAgain/TxtGetXCoins"), Locale::Get_d1_coins,
            {FormatAmount(GetRewardValue(consecutiveVideos + 1))});
}

void Self::ToggleRewardText(bool rewardTextShown, bool extraTextShown) {
    Find("Main/ReduceTime").SetActive(!rewardTextShown);
    Find("Main/Reward").SetActive(rewardTextShown);
    Find("Main/Reward/TxtRewardCoin").SetActive(extraTextShown);
    Find("Main/Reward/TxtRewarded").SetActive(extraTextShown);
}

// Switches the main view between offering a paid video and offering to shorten the countdown. It
// also resets the reward text to the initial offer, so anything to be shown about a payment has to
// be written after this call.
void Self::SetPopupTimerUi(bool timeShown) {
    SwapButtons(Find("Main/BtnWatchAgain"), Find("Main/BtnReduceTime"), timeShown);
    PlayReduceTimeAnim(timeShown);
    Find("Main/NextVideo").SetActive(timeShown);
    // With no countdown running (a cool-down of 0 hours) the row reads zero rather than nothing.
    if (timeShown && !coinVideoTimer->GetIsTimerRunning()) {
        const std::string zero = TimeFormator::FormatedTime({});
        SetPlainText(Find("Main/NextVideo/TextTimer"), zero);
        SetPlainText(Find("SecondUi/NextVideo/TextTimer"), zero);
    }
    ToggleRewardText(!timeShown, false);
    SetTerm(Find("Main/Reward/TxtReward"), Locale::Get_d1_coins, {FormatAmount(GetRewardValue(0))});
}

// The old pulse is stopped in both cases, so it does not go on scaling the text of a button that
// has been swapped out.
void Self::PlayReduceTimeAnim(bool timeShown) {
    pulseRoutine.Stop();
    if (timeShown) RestartRoutine(pulseRoutine, AnimateText(Find("Main/BtnReduceTime/Text")));
}

// Runs until pulseRoutine is stopped. The absolute sine keeps the scale between 0.95 and 1.05,
// with a beat of about one second (pi / 3).
Routine Self::AnimateText(Node& trnObject) {
    while (true) {
        const float scale = 0.95f + std::abs(std::sin(3 * Service<Scheduler>().Time()) * 0.1f);
        trnObject.SetScale(scale);
        co_await NextFrame();
    }
}

void Self::OnClickReduceTime() {
    // Set before the video is played, because the REWARDED branch reads this flag to choose
    // between coins and a shorter countdown.
    State().reduceTimerInstead = true;
    OnClickWatchAd();
    LogVideoEvent("Video_Rewards", "Reduce_Time_Video");
}

// Reads the time left before the restart replaces it, then starts the same countdown an hour
// shorter: 9000 seconds left become 5400. With less than an hour left the number handed to
// StartTimer is negative.
void Self::ReduceCoinVideoTimer() {
    SetPopupTimerUi(true);
    const auto seconds = static_cast<int>(TotalSeconds(coinVideoTimer->GetRemainingTime()));
    StartCoinVideoTimer(seconds - 3600);
}

void Self::StartCoinVideoTimer(int time) {
    Log::Debug("Starting coin timer");
    coinVideoTimer->StartTimer(time, {this, &Self::OnCoinVideoTimerEnd}, coinVideoTimerId);
    // The text routine belongs to a live popup; when it is not live, the countdown runs without it
    // and InitTimers starts the text on the next enabling.
    if (IsLive()) RestartRoutine(timerTextRoutine, UpdateCoinVideoTimerText());
}

// Refills the cycle and returns to the paying view. Someone waiting in the countdown view is taken
// back, while someone in the main view stays there.
void Self::OnCoinVideoTimerEnd() {
    Log::Debug("coinVideo Timer ended");
    ResetVideoCounter();
    // Checked before ToggleMainUi, which hides this view and would make the test fail each time.
    // The view may also still be active from an earlier visit while OnEnable runs, hence the
    // isEnabling guard.
    if (Find("SecondUi").IsActive()) {
        Find("SecondUi").SetActive(false);
        if (!isEnabling) OnClickBack();
    }
    SetPopupTimerUi(false);
    ToggleMainUi(true);
    State().reduceTimerInstead = false;
}

void Self::OnClickBack() {
    PlayClick();
    const int menu = MainMenuState();
    const int from = Screens().GetPreState();
    // The previous state may be the menu itself or an index into the screens whose entry is the
    // menu. The range check comes first because the value is not certain to be a valid index.
    const bool nextToMenu = from == menu || (from >= 0 && from < static_cast<int>(Root().screens.size()) &&
                                             Root().screens[from] == menu);
    if (!nextToMenu) {
        // This path leaves totalReward untouched, so the amount is still there if the popup is
        // later left towards the menu.
        Screens().TransitionToState(from, true, false, true, ScreenAnimType::ForwardScaleTransition, true,
                                    0.2f);
        return;
    }
    Screens().TransitionToState(menu, true, false, true, ScreenAnimType::ForwardScaleTransition, true, 0.2f);
    // SetReward has already added these coins, so this is only their flight to the menu's wallet.
    // Zeroing the total afterwards keeps the same coins from being shown twice.
    if (totalReward > 0) PlayToMenuWallet(CurrencyType::CHIPS, static_cast<unsigned>(totalReward));
    totalReward = 0;
}

void Self::OnClickVideoPack() {
    Log::Debug("Trying to purchas video pack");
    PlayClick();
    Root().inAppManager->BuyProduct(videoPackStoreId, {this, &Self::OnVideoPackBought});
    Log::Debug("<color=yellow><b>Video pack bought:</b> {}</color>", State().videoPackBought);
}

// Ignores a null record and any other product. The flag is set in the shared record, so the very
// next payment is doubled, and in the stored key, from which SetDataIfNotSet restores it in the
// next run.
void Self::OnVideoPackBought(const PurchaseRecord* purchase) {
    if (!purchase || purchase->productId != videoPackStoreId) return;
    Log::Debug("Bought video pack");
    State().videoPackBought = true;
    Prefs().SetInt(prefsVideoPackBought, 1);
    Find("Main/BtnVideoPack").SetActive(false);
    // The purchase has to be in the queue before the update call that follows, which takes no
    // arguments of its own.
    StoreVideoPackPurchaseProcessToServer::setVideoPackIAPInQueue(purchase->transactionId, videoPackStoreId);
    StoreVideoPackPurchaseProcessToServer::UpdateIAPVideoPackPurchase();
    Root().analyticsManager->LogEvent("in_app_purchase_clicks", "IAP_Clicks", videoPackStoreId);
}

// The button.

void WatchCoinVideoButton::OnCreate() {
    coinVideoTimer = &GetNode().GetOrAdd<DeviceTimer>();
    GetNode().Get<Button>().onClick.Add(this, &WatchCoinVideoButton::OnClickWatchAd);
}

void WatchCoinVideoButton::OnEnable() {
    popupState = PopupState();
    InitTimers();
}

// Loads the shared data first, since this button may be enabled before the popup has ever been
// created. The badge and its parent are shown only while videos remain.
void WatchCoinVideoButton::InitTimers() {
    WatchedCoinsVideo::SetDataIfNotSet();
    const int left = WatchedCoinsVideo::State().videoCounter;
    SetPlainText(Find("ImgBg/ImgCount/TxtCount"), std::to_string(left));
    SetTerm(Find("ImgBg/TxtInfo"), Locale::_d1_COINS, {std::to_string(WatchedCoinsVideo::GetRewardValue(0))});
    Find("ImgBg/ImgCount").SetActive(left > 0);
    Find("AddParent").SetActive(left > 0);
    ResumeCountdown(*coinVideoTimer, WatchedCoinsVideo::coinVideoTimerId,
                    {this, &WatchCoinVideoButton::OnCoinTimerEnd}, [this, left] {
                        // While videos remain the label keeps showing the reward, even though the
                        // countdown is already running. The count is captured by value, as it
                        // stood on enabling.
                        if (left <= 0) RestartRoutine(timerTextRoutine, UpdateCoinTimerText());
                    });
}

Routine WatchCoinVideoButton::UpdateCoinTimerText() {
    return ShowCountdown(*coinVideoTimer, [this](const std::string& text) {
        SetTerm(Find("ImgBg/TxtInfo"), Locale::Next_d1, {text});
    });
}

void WatchCoinVideoButton::OnCoinTimerEnd() {
    SetPlainText(Find("ImgBg/ImgCount/TxtCount"),
                 std::to_string(GameDataHandler::Get_NumberOfRewardedVideo()));
    SetTerm(Find("ImgBg/TxtInfo"), Locale::_d1_COINS, {"200"});
}

void WatchCoinVideoButton::OnClickWatchAd() {
    PlayClick();
    if (WatchedCoinsVideo::State().videoCounter > 0) {
        Play({this, &WatchCoinVideoButton::RewardVideoAdCallback},
             {this, &WatchCoinVideoButton::OnClickWatchAd});
        return;
    }
    OpenPopup(popupState);
}

void WatchCoinVideoButton::RewardVideoAdCallback(AdStatus status) {
    Log::Debug("Callback called for coin video: Status: {}", AdStatusName(status));
    // The popup is opened before it gets the reward, because its OnEnable resets the ladder and
    // rewrites the labels. Paying first would lose both the step and the reward text.
    AnswerForPopup(status, {this, &WatchCoinVideoButton::RewardVideoAdCallback}, [this] {
        InitTimers();
        OpenPopup(popupState);
        Popup().RewardVideoAdCallback(AdStatus::REWARDED);
    });
}

// The tile.

void PanelRewardVideos::OnCreate() {
    maxVideoCount = GameDataHandler::Get_NumberOfRewardedVideo();
    Find<Button>("BtnBuy").onClick.Add(this, &PanelRewardVideos::OnClickBuy);
}

void PanelRewardVideos::OnEnable() {
    videoCounter = Prefs().GetInt(WatchedCoinsVideo::counterKey, maxVideoCount);
    SetPlainText(Find("Count/TxtCount"), std::to_string(videoCounter));
    popupState = PopupState();
}

void PanelRewardVideos::OnClickBuy() {
    // Without this call an unloaded counter would read 0, and the tile would open the popup
    // instead of playing a video.
    WatchedCoinsVideo::SetDataIfNotSet();
    if (WatchedCoinsVideo::State().videoCounter > 0) {
        Play({this, &PanelRewardVideos::RewardVideoCallback}, {this, &PanelRewardVideos::OnClickBuy});
        return;
    }
    OpenPopup(popupState);
}

void PanelRewardVideos::RewardVideoCallback(AdStatus status) {
    Log::Debug("Callback called for coin video: Status: {}", AdStatusName(status));
    // Same order as for the menu button: open first, then pay, so that the popup's OnEnable does
    // not wipe the result.
    AnswerForPopup(status, {this, &PanelRewardVideos::RewardVideoCallback}, [this] {
        Log::Debug("<b>Game:</b> {}", NameOf(Root().currGameType));
        OpenPopup(popupState);
        Popup().RewardVideoAdCallback(AdStatus::REWARDED);
    });
}

}  // namespace Tarvelo
