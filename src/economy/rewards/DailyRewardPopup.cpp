/*
 * Shows the daily bonus, raises its total with each rewarded video and settles the sum on closing.
 * OnEnable resets the state of the showing, then DecideReward enters the base amount. A rewarded
 * video runs DecreaseVideoCounter and then DecideReward again, and SetReward picks its case from
 * the doubledUp flag and the counter that the first of these has just changed. reward keeps the
 * base amount while totalReward grows, and their difference is what OnClickClose credits.
 */
#include "economy/rewards/DailyRewardPopup.h"

#include "ads/AdController.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/static/GameDataHandler.h"
#include "economy/videos/RewardVideo.h"
#include "economy/wallet/CurrencyAnimation.h"
#include "economy/wallet/InventoryManager.h"
#include "engine/base/Strings.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "menus/main/MainMenuScreen.h"
#include "shell/Shell.h"
#include "shell/localization/Locale.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/screens/LoadingOverlay.h"
#include "shell/services/AnalyticsManager.h"

namespace Tarvelo {

REGISTER_COMPONENT(DailyRewardPopup);

namespace {

constexpr const char* kVideoCounterKey = "dailyBonusVideo";
constexpr const char* kShownKey = "dailyBonusShown";
constexpr double kDayDelay = 0.1;

Node& Line(const Component& popup, const char* path) { return popup.Find(std::string("Parent/") + path); }

}  // namespace

int DailyReward::NextDayAmount(const std::vector<int>& amounts, int day) {
    // Tested first because the clamp below needs an upper bound of at least 0, and an empty list
    // would give -1.
    if (amounts.empty()) return 0;
    // Past the end the last amount repeats: with 100, 200, 300, day 1 gives 200, and days 2 and 3
    // both give 300. A negative day gives the first.
    return amounts[static_cast<std::size_t>(std::clamp(day, 0, static_cast<int>(amounts.size()) - 1))];
}

void DailyRewardPopup::OnCreate() {
    Line(*this, "RewardPopup/BtnDouble").Get<Button>().onClick.Add(this, &DailyRewardPopup::OnClickDouble);
    Line(*this, "RewardPopup/BtnOkay").Get<Button>().onClick.Add(this, &DailyRewardPopup::OnClickClose);
    Line(*this, "RewardPopup/BtnClose").Get<Button>().onClick.Add(this, &DailyRewardPopup::OnClickClose);
    dailyBonusVideo = GameDataHandler::Get_Daily_Bonus_Video();
    coinsAfterDoubleUp = GameDataHandler::Get_Daily_Bonus_Coins_After_DoubleUp();
    videoCounter = Prefs().GetInt(kVideoCounterKey, 0);
    Log::Debug("VideoCounter: {0}", videoCounter);
}

void DailyRewardPopup::OnEnable() {
    BackKey().AddEscClickDelegate(this, &DailyRewardPopup::OnClickClose);
    Prefs().SetInt(kShownKey, 1);
    doubledUp = false;
    isClosing = false;
    // Each showing counts its own total, or a second bonus of the run would show the first one's too.
    totalReward = 0;
    // Without a bonus record the popup shows day 0, and DecideReward a reward of 0.
    day = Profile().bonus ? Profile().bonus->nConsecutive : 0;
    Line(*this, "RewardPopup/BtnDouble").SetActive(true);
    Line(*this, "RewardPopup/BtnOkay").SetActive(false);
    Line(*this, "RewardPopup/BtnDouble/BtnTxtDoubleUp").SetActive(true);
    Line(*this, "RewardPopup/BtnDouble/TxtCoins").SetActive(false);
    Line(*this, "RewardPopup/ImgSecondaryBg/TotalReward").SetActive(false);
    // Has to follow the resets above, since SetReward reads doubledUp and adds to totalReward.
    DecideReward();
    SetTerm(Line(*this, "Bg/TxtValues"), Locale::Next_Day_Bonus_d1_Coins,
            {std::to_string(DailyReward::NextDayAmount(GameData().Get_DAILY_BONUS_AMOUNT(), day))});
    Invoke(kDayDelay, &DailyRewardPopup::SetDayCountUI);
    Line(*this, "RewardPopup/BtnClose").Get<Button>().Select();
}

void DailyRewardPopup::OnDisable() {
    BackKey().RemoveEscClickDelegate(this, &DailyRewardPopup::OnClickClose);
}

void DailyRewardPopup::SetDayCountUI() {
    SetTerm(Line(*this, "DayCountBg/Text"), Locale::DAY_d1, {std::to_string(day)});
    Log::Debug("Day: {0}", day);
}

void DailyRewardPopup::DecideReward() {
    reward = Profile().bonus ? Profile().bonus->nAmount : 0;
    // The difference is the number of videos counted so far. With an allowance of 3 and the
    // counter still at 3 it is 0, which after the first video means the doubling; with the counter
    // at 2 it is 1, a later video.
    SetReward(reward, dailyBonusVideo - videoCounter);
}

// Called once per step, as every call changes the total. For a bonus of 100 and 50 coins per later
// video, the opening call makes it 100, the doubling 200 and the next video 250.
void DailyRewardPopup::SetReward(int amount, int count) {
    Node& line = Line(*this, "RewardPopup/ImgSecondaryBg/TxtDynamicValues");
    Line(*this, "RewardPopup/ImgSecondaryBg/TxtDoubleUp").SetActive(count == 0 && doubledUp);
    if (!doubledUp) {
        SetTerm(line, Locale::_d1_coins, {FormatAmount(amount)});
        totalReward += amount;
    } else if (count == 0) {
        // The opening call has added the base amount already, so it is taken out before twice the
        // amount goes in: 100 - 100 + 200 = 200.
        totalReward -= amount;
        SetTerm(line, Locale::_d1_d2_d3_coins,
                {FormatAmount(amount), "2", FormatAmount(std::int64_t{amount} * 2)});
        totalReward += amount * 2;
    } else {
        SetTerm(line, Locale::_d1_coins, {FormatAmount(coinsAfterDoubleUp)});
        totalReward += coinsAfterDoubleUp;
    }
    Line(*this, "RewardPopup/ImgSecondaryBg/TotalReward/TxtReward")
        .Get<Text>()
        .SetText(FormatAmount(totalReward));
}

void DailyRewardPopup::OnClickDouble() {
    Log::Debug("Showing ad for double up");
    RewardVideo::Play({this, &DailyRewardPopup::RewardVideoCallback},
                      {this, &DailyRewardPopup::OnClickDoubleRetry});
}

void DailyRewardPopup::OnClickDoubleRetry() {
    RewardVideo::LogRetry();
    OnClickDouble();
}

void DailyRewardPopup::RewardVideoCallback(AdStatus status) {
    switch (status) {
        case AdStatus::FAILED_TO_LOAD: RewardVideo::LogLoadFailed(); break;
        case AdStatus::OPENED: RewardVideo::PauseAudio(true); break;
        // Closing finishes the video without a reward function; the rewarded case passes one.
        case AdStatus::CLOSED: RewardVideo::Finish({this, &DailyRewardPopup::RewardVideoCallback}); break;
        case AdStatus::REWARDED:
            RewardVideo::Finish({this, &DailyRewardPopup::RewardVideoCallback}, [this] {
                // Comes before DecideReward because it sets doubledUp. The other way round, the
                // first video would take the undoubled case and add the base amount again.
                DecreaseVideoCounter();
                DecideReward();
                RewardVideo::LogVideoEvent("Video_Rewards", "Daily_Bonus_Double_Up");
            });
            break;
        default: break;
    }
}

void DailyRewardPopup::DecreaseVideoCounter() {
    // The first video pays for the doubling and leaves the counter alone; it just turns the button
    // into the offer of further coins. With a counter of 2, three videos can be watched: the
    // counter reads 2, then 1, then 0.
    if (!doubledUp) {
        doubledUp = true;
        Line(*this, "RewardPopup/BtnDouble/BtnTxtDoubleUp").SetActive(false);
        Node& coins = Line(*this, "RewardPopup/BtnDouble/TxtCoins");
        coins.SetActive(true);
        SetTerm(coins, Locale::_d1_coins, {std::to_string(coinsAfterDoubleUp)});
        Line(*this, "RewardPopup/BtnDouble/TxtCoins/Count/TxtCount")
            .Get<Text>()
            .SetText(std::to_string(videoCounter));
        return;
    }
    --videoCounter;
    Line(*this, "RewardPopup/BtnDouble/TxtCoins/Count/TxtCount")
        .Get<Text>()
        .SetText(std::to_string(videoCounter));
    // Up to the doubling the reward line holds the whole sum. From here on it shows the last
    // video's coins alone, so the total needs a line of its own.
    Line(*this, "RewardPopup/ImgSecondaryBg/TotalReward").SetActive(true);
    // Below zero ends the offer too, as when the counter began at 0.
    if (videoCounter <= 0) {
        Line(*this, "RewardPopup/BtnDouble").SetActive(false);
        Node& okay = Line(*this, "RewardPopup/BtnOkay");
        okay.SetActive(true);
        okay.Get<Button>().Select();
    }
}

// Credits just what the videos added: a bonus of 100 and a total of 250 give 150, and without a
// video the difference is 0 and nothing is credited.
void DailyRewardPopup::OnClickClose() {
    // The back key and both buttons can reach here while the popup is already closing.
    if (isClosing || Screens().isInTransition) return;
    // Set before the credit, so a second press cannot pay again. A press ignored during a
    // transition leaves it unset, and a later one still closes.
    isClosing = true;
    // The bonus is in the balance already; what the videos added is this device's own.
    if (const int extra = totalReward - reward; extra > 0) Root().inventoryManager->AddCoins(extra, true);
    if (auto* menu = Root().UIPanels[UiScreenState::MainMenu]->TryGet<MainMenuScreen>())
        menu->UpdateInventoryOnUI();
    // The floor of 0 matters because a negative total cast to unsigned would become a huge amount.
    PlayToMenuWallet(CurrencyType::CHIPS, static_cast<unsigned>(std::max(totalReward, 0)));
    GoBack();
    // Emptied before the save and the event; otherwise the saved profile, and a listener looking
    // for a waiting bonus, would still hold this one.
    Profile().bonus = DailyBonusServerData{};
    PlayerDataHandler::SavePlayerProfile();
    dailyRewardPopupEvent();
}

}  // namespace Tarvelo
