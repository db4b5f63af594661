/*
 * Fills the leaderboard's header with its title, the year and a countdown to the next reset, and
 * runs the info panel with its pages of rewards and rules. Texts wait for the game data and
 * countdowns for a synced clock, so the two are started as separate routines when the header is
 * enabled. The header passes the rules to their page, while the rewards page reads its own tables
 * when it is first shown with data present. All of them take the game from the LeaderboardManager
 * above them in the node tree.
 */
#include "leaderboard/LBHeaderDataUIHandler.h"

#include "data/static/GameDataHandler.h"
#include "engine/core/Resources.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/ScrollView.h"
#include "leaderboard/LeaderboardManager.h"
#include "leaderboard/LeaderboardRules.h"
#include "leaderboard/LeaderboardToggler.h"
#include "shell/Shell.h"
#include "shell/localization/Locale.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/time/CountdownTimers.h"
#include "shell/time/TimeManagement.h"

namespace Tarvelo {

REGISTER_COMPONENT(LBHeaderDataUIHandler);
REGISTER_COMPONENT(LBRulesUIHandler);
REGISTER_COMPONENT(LBRewardInfoUIHandler);

namespace {

using Leaderboard::LeaderboardType;

LeaderboardManager& Manager(const Component& part) { return part.GetInParents<LeaderboardManager>(); }

// Null until leaderboard info is there, so callers must check. Any game other than LUDO gets the
// SNL texts.
const LeaderboardInfo* InfoOf(Leaderboard::GameType game) {
    const LbInfo* info = GameData().GetLeaderBoardInfo();
    if (!info) return nullptr;
    return game == Leaderboard::GameType::LUDO ? &info->LUDO : &info->SNL;
}

}  // namespace

Node& LBHeaderDataUIHandler::InfoPanel() const { return Manager(*this).Find("MainPanel/InfoPanel"); }

void LBHeaderDataUIHandler::OnCreate() {
    LocalizationManager::onLanguageChange.Add(this, &LBHeaderDataUIHandler::Init);
    for (int period = 0; period < 3; ++period)
        timers[period] = &Find<GlobalTimer>(fmt::format("Timer{}", period));
}

// Pairs with the Add in OnCreate; without it a change of language would call into a destroyed
// header.
void LBHeaderDataUIHandler::OnDestroy() {
    LocalizationManager::onLanguageChange.Remove(this, &LBHeaderDataUIHandler::Init);
}

// The texts are set up until that has succeeded once, but the timers restart on every showing, so
// that the time left is worked out afresh.
void LBHeaderDataUIHandler::OnEnable() {
    if (!isInitialized) StartRoutine(Initialise());
    RestartRoutine(initTimer, StartTimers());
}

Routine LBHeaderDataUIHandler::Initialise() {
    co_await Until([] { return GameData().isInitialized && GameData().isLocalizedDataInitialized; });
    SetHeaderTexts();
    InfoPanel().SetActive(false);
    // Has its own flag because Initialise can run more than once, for instance when the header is
    // enabled again before the data has come in. A second wiring would run each handler twice per
    // click.
    if (!areButtonsWired) {
        areButtonsWired = true;
        Find<Button>("InfoBtn").onClick.Add(this, &LBHeaderDataUIHandler::OnInfoBtn);
        Node& info = InfoPanel();
        info.Find<Button>("Frame/BtnRewards").onClick.Add(this, [this] { TogglePanel(0); });
        info.Find<Button>("Frame/BtnRules").onClick.Add(this, [this] { TogglePanel(1); });
        info.Find<Button>("Frame/BtnBack").onClick.Add(this, &LBHeaderDataUIHandler::OnInfoPanelBackBtn);
    }
    isInitialized = true;
}

void LBHeaderDataUIHandler::SetHeaderTexts() {
    const LeaderboardInfo* info = InfoOf(Manager(*this).gameType);
    // Without texts in this language the layout's title stays.
    if (info) {
        // Plain, so that the layout's own term does not come back over it with a change of language.
        SetPlainText(Find("TitleText"), info->title);
        InfoPanel().Find<LBRulesUIHandler>("Frame/Rules").SetRules(info->rules);
    }
    // The year follows Indian time, as the resets do: at 20:00 UTC on 31 December it is already
    // 01:30 on 1 January there, and the new year is shown.
    const DateTime india = TimeManagement::Instance().GetCurrentTime(TimeStandards::IST);
    Find<Text>("YearText").SetText(FormatDate(india, "%Y"));
}

// Always opens on the rewards page, whichever page was left last. The box and the panel swap
// places, and OnInfoPanelBackBtn undoes both the swap and the screen state.
void LBHeaderDataUIHandler::OnInfoBtn() {
    PlayClick();
    Manager(*this).MainLeaderBoardBox().SetActive(false);
    InfoPanel().SetActive(true);
    TogglePanel(0);
    LBMainMenu::lbCurrScreenState() = LBMainMenu::LBScreenState::InfoPanel;
    InfoPanel().Find<Button>("Frame/BtnRewards").Select();
}

void LBHeaderDataUIHandler::OnInfoPanelBackBtn() {
    LBMainMenu::lbCurrScreenState() = LBMainMenu::LBScreenState::LBPanel;
    LeaderboardManager& manager = Manager(*this);
    manager.MainLeaderBoardBox().SetActive(true);
    InfoPanel().SetActive(false);
    Find<Button>("InfoBtn").Select();
}

// Page 0 is the rewards and page 1 the rules; any other number leaves the panel as it is.
void LBHeaderDataUIHandler::TogglePanel(int page) {
    if (page != 0 && page != 1) return;
    Node& info = InfoPanel();
    info.Find("Frame/Rewards").SetActive(page == 0);
    info.Find("Frame/Rules").SetActive(page == 1);
    info.Find("Frame/BtnRewards").Set("chosen", page == 0);
    info.Find("Frame/BtnRules").Set("chosen", page == 1);
}

Routine LBHeaderDataUIHandler::StartTimers() {
    // The time left is computed from this clock, so no timer starts before it is synced. The
    // timers then start ahead of PrintTime, which reads them at once.
    co_await Until([] { return TimeManagement::Instance().mCurrStatus == TimeManagement::Status::SYNCED; });
    for (int period = 0; period < 3; ++period) StartTimer(period);
    RestartRoutine(printingTime, PrintTime());
}

// Calls itself again when its timer runs out, working out the time to the following reset from the
// current time, so that periods of unequal length, such as months, come out right. The period is
// cast to LeaderboardType, so the timers must keep that enum's order.
void LBHeaderDataUIHandler::StartTimer(int period) {
    const DateTime india = TimeManagement::Instance().GetCurrentTime(TimeStandards::IST);
    const TimeSpan left = LeaderboardRules::TimeToReset(static_cast<LeaderboardType>(period), india);
    timers[period]->StartTimer(TotalSeconds(left), {this, [this, period] { StartTimer(period); }},
                               fmt::format("lbTimer{}", period));
}

// Restarting prints the line at once instead of up to a second later. Before the clock is synced
// nothing is printing, and the call does nothing.
void LBHeaderDataUIHandler::RefreshCountdown() {
    if (printingTime.IsRunning()) RestartRoutine(printingTime, PrintTime());
}

// Loops until it is stopped or restarted, and reads the shown board on each pass, so that it
// follows a change of board.
Routine LBHeaderDataUIHandler::PrintTime() {
    Text& line = Find<Text>("TimerBg/TimerText");
    for (;;) {
        const LeaderboardType shown = Manager(*this).currentType;
        // The all-time board never resets and has no entry among the three timers, so it must not
        // be used as an index.
        const TimeSpan left = shown == LeaderboardType::AllTime
                                  ? TimeSpan::zero()
                                  : timers[Leaderboard::IndexOf(shown)]->GetRemainingTime();
        line.SetText(LeaderboardRules::CountdownText(
            shown, left, Root().localizationManager->GetTerm(Locale::Ends_in_) + " "));
        co_await Seconds(1);
    }
}

// Pictures come only from our own folder, under a plain name. A block shows its picture again when it is
// reused for a rule that has one.
void LBRulesUIHandler::LoadImage(Node& block, const std::string& img) {
    constexpr const char* imgPath = "LeaderboardImages/";
    // Separators and dots are both refused: "rule1" becomes "LeaderboardImages/rule1", while
    // "../rule1" and "rule1.png" count as not found. An empty name just means a rule without a
    // picture and logs no warning.
    const bool isPlain = img.find_first_of("/\\.") == std::string::npos;
    const bool isFound = !img.empty() && isPlain && Resources::HasSprite(imgPath + img);
    if (!img.empty() && !isFound) Log::Warning("<color=red> {0} not found at {1} </color>", img, imgPath);
    block.Find("Img").SetActive(isFound);
    if (isFound) block.Find<Image>("Img").SetSprite(imgPath + img);
}

// Blocks are reused, since this runs again with new texts. With 5 blocks and 3 rules, all are
// hidden and the first 3 shown again; with 3 blocks and 5 rules, the last 2 are created.
void LBRulesUIHandler::SetRules(const std::vector<Rule>& rules) {
    Node& parent = Find<ScrollView>("List").Content();
    for (int i = 0; i < parent.ChildCount(); ++i) parent.Child(i).SetActive(false);
    for (int k = 0; k < std::ssize(rules); ++k) {
        Node& block = k < parent.ChildCount() ? parent.Child(k) : parent.Instantiate("leaderboard/RuleBlock");
        block.SetActive(true);
        block.Find<Text>("Title").SetText(rules[k].title);
        block.Find<Text>("Value").SetText(rules[k].value);
        LoadImage(block, rules[k].img);
    }
}

// Builds the tables once. If the rewards are not there yet it leaves without setting the flag, so
// that the next showing tries again.
void LBRewardInfoUIHandler::OnEnable() {
    if (isInitialized) return;
    const std::optional<LbRewards>& rewards = GameData().GetLeaderBoardRewardData();
    if (!rewards) return;
    constexpr const char* kTables[] = {"Daily", "Weekly", "Monthly"};
    // Each game's board shows the prizes that its own winners are paid.
    const RewardsInfo& game =
        Manager(*this).gameType == Leaderboard::GameType::SNL ? rewards->SNL : rewards->LUDO;
    // Same order as kTables, as one index picks both the list and the node it fills.
    const std::vector<RewardItems>* periods[] = {&game.daily, &game.weekly, &game.monthly};
    for (int period = 0; period < 3; ++period) {
        Node& table = Find(fmt::format("List/Viewport/Content/{}", kTables[period]));
        for (int rank = 0; rank < std::ssize(*periods[period]); ++rank) {
            Node& block = table.Find("Ranks").Instantiate("leaderboard/RankBlock");
            LocalizeMe& label = block.Find<LocalizeMe>("Label");
            // The first three ranks have terms of their own with consecutive ids, reached by
            // adding the rank; rank 3 is written through the numbered term as 4.
            if (rank < 3) {
                label.SetTerm(Locale::_1st_Winner + rank, TextStyle::Normal);
            } else {
                label.SetTerm(Locale::_d1th_Winner, TextStyle::Normal, {std::to_string(rank + 1)});
            }
            const std::vector<RewardItem>& options = (*periods[period])[rank].items;
            for (int slot = 0; slot < block.Find("Options").ChildCount(); ++slot) {
                Node& option = block.Find("Options").Child(slot);
                // A slot past the last option gets an empty list, which hides it: with 2 options,
                // slot 2 disappears.
                const auto items = slot < std::ssize(options) ? LeaderboardRules::ItemsOf(options[slot])
                                                              : decltype(LeaderboardRules::ItemsOf({})){};
                option.SetActive(!items.empty());
                for (int k = 0; k < option.ChildCount(); ++k) {
                    Node& item = option.Child(k);
                    // Item nodes beyond the option's items are hidden, and items beyond the
                    // layout's nodes are not shown.
                    item.SetActive(k < std::ssize(items));
                    if (k >= std::ssize(items)) continue;
                    item.Set("kind", items[k].first);
                    item.Find<Text>("Value").SetText(items[k].second);
                }
            }
        }
    }
    // Set last, because a second pass would add another set of rank blocks below the first.
    isInitialized = true;
}

}  // namespace Tarvelo
