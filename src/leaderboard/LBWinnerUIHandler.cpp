/*
 * Shows past daily, weekly and monthly winners, one tab for each kind, with the saved history
 * brought up to date before it is drawn. LBWinnerDataHandler runs its syncs in turn, merges each
 * readable reply into LBConstants::Current().winnerData and writes the saved data.
 * LBWinnerUIHandler starts a sync, waits on its number with IsDone(), copies the result into its
 * own winnerData and draws from that copy. The daily list is synced on initialising, the other two
 * when their tab is first chosen. isDrawn remembers which tabs need no further work until the next
 * Initialise().
 */
#include "leaderboard/LBWinnerUIHandler.h"

#include "data/IconManager.h"
#include "engine/base/Strings.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/ScrollView.h"
#include "leaderboard/LBConstants.h"
#include "leaderboard/LeaderboardManager.h"
#include "leaderboard/LeaderboardRules.h"
#include "leaderboard/LeaderboardToggler.h"
#include "menus/profile/ProfilePicHandler.h"
#include "shell/Shell.h"
#include "shell/localization/Locale.h"

namespace Tarvelo {

REGISTER_COMPONENT(LBWinnerDataHandler);
REGISTER_COMPONENT(LBWinnerUIHandler);

namespace {

using Leaderboard::IndexOf;
using Leaderboard::LeaderboardType;
constexpr const char* kTabs[] = {"BtnDaily", "BtnWeekly", "BtnMonthly"};
constexpr const char* kPages[] = {"DailyPanel", "WeeklyPanel", "MonthlyPanel"};

// Falls back to the daily list for a type that is neither weekly nor monthly, so AllTime would
// also land there.
LBWinnerListData& KindOf(LBWinnerData& data, LeaderboardType type) {
    return type == LeaderboardType::Weekly    ? data.weeklyData
           : type == LeaderboardType::Monthly ? data.monthlyData
                                              : data.dailyData;
}

}  // namespace

// Data

int LBWinnerDataHandler::StartSync(LeaderboardType lbType) {
    // Syncs are queued rather than restarted. Two quick calls get the numbers 1 and 2, and the
    // second waits until finished reaches 1.
    StartRoutine(Sync(lbType, ++started));
    return started;
}

// The syncs die with the panel, so that none is left for the next ones to wait for.
void LBWinnerDataHandler::OnDisable() {
    isSyncing = false;
    // Moves the queue past the numbers already handed out. With started at 3 and finished at 1,
    // finished becomes 3, so the next sync, number 4, can begin at once.
    finished = started;
}

Routine LBWinnerDataHandler::Sync(LeaderboardType lbType, int sync) {
    co_await Until([this, sync] { return finished == sync - 1 && !isSyncing; });
    isSyncing = true;
    // The flags are shared by the syncs, so they are lowered only when this one's turn has come.
    // They describe the latest sync, not a particular kind.
    isDataFetched = noDataAvailable = false;
    LBWinnerListData& stored = KindOf(LBConstants::Current().winnerData, lbType);
    const auto date = LeaderboardRules::WinnerRequestDate(lbType, stored.date, Service<Clock>().UtcNow());
    // No date means there is nothing to ask for: the stored history stands and the sync counts as
    // done without a request.
    if (!date) {
        isDataFetched = true;
        isSyncing = false;
        finished = sync;
        co_return;
    }
    lbNetwork.SendRequestForWinnerData(lbType, *date);
    co_await Until([this] { return lbNetwork.isWinnerDataFetched || lbNetwork.noWinnerDataAvailable; });
    const std::string& text = LeaderboardTexts().winners[IndexOf(lbType)];
    // GetJsonData() is reached only when there is text to read. An unreadable reply counts as no
    // data, and finished still moves on below, so the waiting panel and the next sync are
    // released.
    if (lbNetwork.noWinnerDataAvailable || text.empty() || !GetJsonData(text, lbType)) noDataAvailable = true;
    isSyncing = false;
    finished = sync;
}

// Parses before it touches the history, so a reply that can't be read leaves both the stored list
// and the saved file as they were.
bool LBWinnerDataHandler::GetJsonData(const std::string& jsonData, LeaderboardType lType) {
    const std::optional<LBWinnerListData> reply = FromJson<LBWinnerListData>(jsonData);
    if (!reply) {
        Log::Warning("JSON Expection : an unreadable list of winners");
        return false;
    }
    LeaderboardRules::MergeWinners(KindOf(LBConstants::Current().winnerData, lType), *reply,
                                   LeaderboardRules::WinnerLimit(lType));
    // Has to follow the merge, or the file would keep the history without the new winners.
    LBConstants::WriteSavedData();
    isDataFetched = true;
    return true;
}

// Panel

void LBWinnerUIHandler::OnCreate() {
    for (const LeaderboardType tab :
         {LeaderboardType::Daily, LeaderboardType::Weekly, LeaderboardType::Monthly}) {
        Find<Button>(fmt::format("Frame/Tabs/{}", kTabs[IndexOf(tab)])).onClick.Add(this, [this, tab] {
            // Choosing another tab stops the earlier tab's wait, but the sync it started goes on
            // in the data handler and still updates the stored history.
            RestartRoutine(tabRoutine, TogglePanel(tab));
        });
    }
    Find<Button>("Frame/BtnBack").onClick.Add(this, &LBWinnerUIHandler::OnBackBtn);
    Find<Button>("Frame/BtnRefresh").onClick.Add(this, [this] {
        // Goes through Initialise() even when the panel is already initialised. That clears
        // isDrawn, so the weekly and monthly tabs are synced again when next chosen.
        RestartRoutine(initialising, Initialise());
    });
    Find<Button>("Frame/NoDataPopup/BtnOk").onClick.Add(this, &LBWinnerUIHandler::OnOkBtn);
}

void LBWinnerUIHandler::OnEnable() {
    // The back key reads this state to decide which screen to close.
    LBMainMenu::lbCurrScreenState() = LBMainMenu::LBScreenState::WinnerPanel;
    LeaderboardToggler& toggler = *Root().leadeerboardToggler;
    if (toggler.isResetWinnerData) {
        // The request to reset is used up here, so it forces one reload and not one at each
        // opening.
        toggler.isResetWinnerData = false;
        isInitialized = false;
    }
    // isInitialized is set at the end of Initialise(), so an opening before a run has completed
    // starts it anew. After that the panel reopens with what it last drew.
    if (!isInitialized) RestartRoutine(initialising, Initialise());
    Find<Button>("Frame/Tabs/BtnDaily").Select();
}

Routine LBWinnerUIHandler::Initialise() {
    LBWinnerDataHandler& data = Get<LBWinnerDataHandler>();
    Find("Frame/ImgLoading").SetActive(true);
    const int sync = data.StartSync(LeaderboardType::Daily);
    co_await Until([&data, sync] { return data.IsDone(sync); });
    if (data.noDataAvailable) Log::Debug("<color=brown>--- No Winner Data found ---</color>");
    Find("Frame/ImgLoading").SetActive(false);
    // Copied after the sync, so the daily winners are current. The weekly and monthly lists come
    // along as stored and are replaced by TogglePanel() after their own syncs.
    winnerData = LBConstants::Current().winnerData;
    // Must be cleared before TogglePanel(), which would otherwise return early for a daily tab
    // drawn before.
    isDrawn = {};
    RestartRoutine(tabRoutine, TogglePanel(LeaderboardType::Daily));
    isInitialized = true;
}

Routine LBWinnerUIHandler::TogglePanel(LeaderboardType tab) {
    Find("Frame/NoDataPopup").SetActive(false);
    for (int i = 0; i < 3; ++i) {
        Find(fmt::format("Frame/{}", kPages[i])).SetActive(i == IndexOf(tab));
        Find(fmt::format("Frame/Tabs/{}", kTabs[i])).Set("chosen", i == IndexOf(tab));
    }
    if (isDrawn[IndexOf(tab)]) co_return;
    // Initialise() has just synced the daily list, so only the other tabs wait for a sync here.
    if (tab != LeaderboardType::Daily) {
        LBWinnerDataHandler& data = Get<LBWinnerDataHandler>();
        Find("Frame/ImgLoading").SetActive(true);
        const int sync = data.StartSync(tab);
        co_await Until([&data, sync] { return data.IsDone(sync); });
        Find("Frame/ImgLoading").SetActive(false);
        // A sync without data is only logged: the winners stored earlier are still copied and
        // drawn below.
        if (data.noDataAvailable) Log::Debug("<color=brown>--- No Winner Data found ---</color>");
        ListOf(winnerData, tab) = KindOf(LBConstants::Current().winnerData, tab);
    }
    DrawUI(ListOf(winnerData, tab), tab);
}

LBWinnerListData& LBWinnerUIHandler::ListOf(LBWinnerData& data, LeaderboardType tab) const {
    return KindOf(data, tab);
}

void LBWinnerUIHandler::DrawUI(const LBWinnerListData& data, LeaderboardType tab) {
    Node& page = Find<ScrollView>(fmt::format("Frame/{}", kPages[IndexOf(tab)])).Content();
    // isDrawn stays false for an empty list, so choosing the tab again repeats the attempt and the
    // notice.
    if (data.data.empty()) {
        page.DestroyChildren();
        Find("Frame/NoDataPopup").SetActive(true);
        Find<Button>("Frame/NoDataPopup/BtnOk").Select();
        return;
    }
    // Groups and their rows are hidden and reused. With five groups left from an earlier drawing
    // and two needed now, the first two are filled and shown and three stay hidden.
    for (int i = 0; i < page.ChildCount(); ++i) page.Child(i).SetActive(false);
    const auto groups = LeaderboardRules::GroupWinners(data.data);
    for (int g = 0; g < std::ssize(groups); ++g) {
        Node& group = g < page.ChildCount() ? page.Child(g) : page.Instantiate("leaderboard/WinnerGroup");
        group.SetName(std::to_string(g));
        group.SetActive(true);
        group.Find<Text>("Date").SetText(LeaderboardRules::WinnerGroupHeading(tab, groups[g].date));
        Node& rows = group.Find("Rows");
        for (int i = 0; i < rows.ChildCount(); ++i) rows.Child(i).SetActive(false);
        for (int n = 0; n < std::ssize(groups[g].data); ++n) {
            const LBWinnerDetail& winner = groups[g].data[n];
            Node& row = n < rows.ChildCount() ? rows.Child(n) : rows.Instantiate("leaderboard/WinnerRow");
            row.SetActive(true);
            row.SetName(std::to_string(n + 1));
            // Level and score arrive as text. A readable number is written out afresh, so a score
            // of "12.50" shows as 12.5, while text that is no number is shown as it came.
            const auto level = ParseNumber<int>(winner.nLevel);
            const auto score = ParseNumber<float>(winner.nScore);
            row.Find<Text>("Level").SetText(level ? std::to_string(*level) : winner.nLevel);
            row.Find<Text>("Score").SetText(score ? fmt::format("{}", *score) : winner.nScore);
            row.Find<Text>("Name").SetText(LeaderboardRules::UsernameTruncate(winner.sName));
            // Indexes 0 to 2 become places 1 to 3; later rows leave their crown untouched.
            if (n < 3) row.Find("Crown").Set("place", n + 1);
            ProfilePicHandler::GetProfilePic(winner.sImage, row.Find<Image>("ProfilePic"));
            Root().iconManager->GetCountryDetail(winner.sCountryCode, &row.Find<Image>("Flag"));
        }
    }
    isDrawn[IndexOf(tab)] = true;
}

void LBWinnerUIHandler::OnBackBtn() { GetInParents<LeaderboardManager>().OnWinnerHistoryBackBtn(); }

// The notice is hidden before leaving, so that it does not stand over the panel at its next
// opening.
void LBWinnerUIHandler::OnOkBtn() {
    Find("Frame/NoDataPopup").SetActive(false);
    OnBackBtn();
}

}  // namespace Tarvelo
