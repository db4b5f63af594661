/*
 * Runs the leaderboard screen: it fetches the daily, weekly, monthly and all-time lists page by
 * page, draws them with the player's own row, and handles the tabs, buttons and back key.
 * DisplayLeaderboard() opens the board and either loads page 1 or redraws rows already held. From
 * then on OnUpdate() asks for a further page when the list is scrolled near its end.
 * LeaderboardDataHandler gathers the rows, LeaderboardPainter puts them into reused nodes, and
 * LeaderboardManager waits for the one before calling the other. currentStatus, pageIndex,
 * lastPage and canLoadNextPage together decide when a load may start.
 */
#include "leaderboard/LeaderboardManager.h"

#include "data/IconManager.h"
#include "data/profile/PlayerDataHandler.h"
#include "engine/base/Strings.h"
#include "engine/core/Services.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selection.h"
#include "leaderboard/LBConstants.h"
#include "leaderboard/LBHeaderDataUIHandler.h"
#include "leaderboard/LeaderboardRules.h"
#include "menus/main/MainMenuScreen.h"
#include "menus/profile/ProfilePicHandler.h"
#include "net/InternetChecker.h"
#include "net/socket/SocketHandler.h"
#include "shell/Shell.h"
#include "shell/localization/Locale.h"
#include "shell/root/Features.h"
#include "shell/root/GameControllers.h"
#include "shell/screens/ButtonHandler.h"
#include "shell/screens/LoadUnloadPanel.h"
#include "shell/screens/ScreenStates.h"

namespace Tarvelo {

REGISTER_COMPONENT(LeaderboardDataHandler);
REGISTER_COMPONENT(LeaderboardPainter);
REGISTER_COMPONENT(LeaderboardManager);
REGISTER_COMPONENT(LBMainMenu);

namespace {

using Leaderboard::GameType;
using Leaderboard::IndexOf;
using Leaderboard::LeaderboardType;
using namespace LeaderboardRules;

constexpr const char* kBox = "MainPanel/MainLeaderBoardBox";
constexpr const char* kList = "MainPanel/MainLeaderBoardBox/Middle";
constexpr const char* kRow = "leaderboard/LeaderboardRow";
constexpr const char* kTabs[] = {"BtnDaily", "BtnWeekly", "BtnMonthly", "BtnAllTime"};

// State that outlives a single component. maxItemPerPage stays 0 until the list has been measured,
// and screenState tells the back key which panel is open.
struct LeaderboardRun {
    int maxItemPerPage = 0;
    LBMainMenu::LBScreenState screenState = LBMainMenu::LBScreenState::LBPanel;
};
LeaderboardRun& Run() { return PerRun<LeaderboardRun>(); }

// The check for an empty id keeps rows without one from matching a profile whose own id is still
// empty.
bool IsOwn(const std::string& id) { return !id.empty() && id == Profile()._id; }

constexpr Color kInk{0.12f, 0.1f, 0.2f, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kGreen{0.3f, 0.8f, 0.4f, 1};
constexpr Color kRed{0.9f, 0.3f, 0.3f, 1};

}  // namespace

// Hands out a reference, so other panels set the current screen by assigning through it.
LBMainMenu::LBScreenState& LBMainMenu::lbCurrScreenState() { return Run().screenState; }

// Data handler

void LeaderboardDataHandler::RefreshData(LeaderboardType type, GameType gameType, int maxItemPerPage) {
    // Emptied before the request, because LoadPage1() takes a list with rows in it as the sign
    // that the reply has come.
    List(type).clear();
    GetDataFromServer(1, maxItemPerPage, gameType, type, 0, maxItemPerPage);
}

void LeaderboardDataHandler::GetDataFromServer(int pageIndex, int maxItemPerPage, GameType gameType,
                                               LeaderboardType type, int startIndex, int endIndex) {
    // Lowered before the new fetch starts, so a caller that begins to wait right after this call
    // does not stop on the previous request's answer.
    noDataAvailable = false;
    RestartRoutine(fetching, Fetch(pageIndex, maxItemPerPage, gameType, type, startIndex, endIndex));
}

Routine LeaderboardDataHandler::Fetch(int pageIndex, int maxItemPerPage, GameType gameType,
                                      LeaderboardType type, int startIndex, int endIndex) {
    lbNetwork.SendRequest(pageIndex, maxItemPerPage, gameType, type);
    co_await Until([this] { return lbNetwork.isDataFetched || lbNetwork.noDataAvailable; });
    if (lbNetwork.noDataAvailable) {
        noDataAvailable = true;
        co_return;
    }
    const std::optional<LeaderBoardData2Container> reply =
        FromJson<LeaderBoardData2Container>(LeaderboardTexts().lists[IndexOf(type)]);
    // Neither the list nor noDataAvailable changes for an unreadable reply, so the manager's wait
    // ends through its time limit.
    if (!reply) {
        Log::Warning("-----Exception JSONCallback------- unreadable list");
        co_return;
    }
    std::vector<LeaderboardData>& list = List(type);
    for (LeaderboardData& row : RowsOfReply(reply->lb, startIndex, endIndex, static_cast<int>(list.size()))) {
        list.push_back(std::move(row));
    }
    // The player's own standing is taken from page 1 alone. If the reply has no entry for the
    // player, both texts are empty and the painter shows a dash for each.
    if (pageIndex == 1) {
        const std::string rank = reply->self ? RankText(reply->self->nRank) : "";
        const std::string score = reply->self ? ScoreText(reply->self->nScore) : "";
        myData[IndexOf(type)] = LeaderboardMyData{rank, score};
    } else {
        Log::Debug("My data not available on this page");
    }
    // Ends the manager's wait at once when a page has no rows, rather than letting it run to the
    // time limit.
    if (reply->lb.empty()) noDataAvailable = true;
}

// Painter

Node& LeaderboardPainter::Container() const { return Find<ScrollView>(kList).Content(); }

// Rows are hidden, not destroyed, so DrawPage() can fill them again. Position 1 is the top of the
// list.
void LeaderboardPainter::ResetContainer() {
    Node& container = Container();
    for (int i = container.ChildCount() - 1; i >= 0; --i) container.Child(i).SetActive(false);
    Find<ScrollView>(kList).SetVerticalPosition(1);
}

// Draws the whole list from its first row, not just the newest page. With three row nodes and five
// rows of data, three nodes are reused and two are instantiated. Because it resets the container
// first, each drawing also returns the list to the top.
void LeaderboardPainter::DrawPage(const std::vector<LeaderboardData>& rows, GameType game) {
    ResetContainer();
    Node& container = Container();
    for (int i = 0; i < std::ssize(rows); ++i) {
        Node& row = i < container.ChildCount() ? container.Child(i) : container.Instantiate(kRow);
        row.SetName(std::to_string(i));
        SetItemData(row, rows[i], i, game);
    }
}

void LeaderboardPainter::ShowOwnPictures(Node& row) {
    row.Find<Image>("ProfilePic").SetSprite(PlayerDataHandler::LoadPlayerImage(ImageType::ProfilePic));
    row.Find<Image>("Flag").SetSprite(PlayerDataHandler::LoadPlayerImage(ImageType::CountryFlag));
}

// The node may have shown another player before, so the medal, the colours and the own-row look
// are set for both cases instead of only being switched on.
void LeaderboardPainter::SetItemData(Node& row, const LeaderboardData& data, int position, GameType game) {
    row.Find<Text>("Rank").SetText(std::to_string(data.Rank));
    row.Find<Text>("Score").SetText(fmt::format("{}", data.nScore));
    row.Find<Text>("Level").SetText(std::to_string(data.nLevel));
    row.Find<Text>("Name").SetText(UsernameTruncate(data.sName, maxCharacters));
    // The rank change belongs to the separate row filled by SetMyData(), so it is hidden in the
    // list.
    row.Find("RankDiff").SetActive(false);
    row.SetActive(true);

    const bool isOwn = IsOwn(data._id);
    // The Ludo board gives its first three a medal, but not the player's own row, which stands out by its
    // light ground; the Snakes-and-Ladders board has none.
    Node& medal = row.Find("Bg/Medal");
    medal.SetActive(game == GameType::LUDO && !isOwn && position < 3);
    if (position < 3) medal.Set("place", position + 1);
    row.Set("own", isOwn);
    for (const char* text : {"Rank", "Score", "Name", "Level"})
        row.Find<Text>(text).SetColor(isOwn ? kInk : kWhite);
    // The player's own pictures come from PlayerDataHandler, not from the image and country code
    // in the row.
    if (isOwn) return ShowOwnPictures(row);
    ProfilePicHandler::GetProfilePic(data.sImage, row.Find<Image>("ProfilePic"));
    Root().iconManager->GetCountryDetail(data.sCountryCode, &row.Find<Image>("Flag"));
}

// Fills the player's separate row from the page 1 reply, taking name and level from the profile.
// It also compares the rank with the one stored for this game and period, and then stores the new
// rank, so calling it has an effect beyond the drawing.
void LeaderboardPainter::SetMyData(Node& row, const LeaderboardMyData& myData, GameType game,
                                   LeaderboardType type) {
    row.SetActive(true);
    row.Set("own", true);
    row.Find("Bg/Medal").SetActive(false);
    row.Find<Text>("Rank").SetText(myData.nRank.empty() ? "-" : myData.nRank);
    row.Find<Text>("Score").SetText(myData.nScore.empty() ? "-" : myData.nScore);
    row.Find<Text>("Level").SetText(std::to_string(Profile().playerLevel()));
    row.Find<Text>("Name").SetText(UsernameTruncate(Profile().sName, maxCharacters));
    for (const char* text : {"Rank", "Score", "Name", "Level"}) row.Find<Text>(text).SetColor(kInk);
    ShowOwnPictures(row);

    Node& marker = row.Find("RankDiff");
    marker.SetActive(false);
    const std::optional<int> rank = ParseNumber<int>(myData.nRank);
    // Without a readable rank the marker stays hidden and the stored rank is kept for a later
    // comparison.
    if (!rank) return;
    const IntPref previous = LBConstants::PreRank(game, type);
    // The stored rank must be read before it is overwritten on the next line, or the new rank
    // would be compared with itself.
    const int change = RankChange(previous.Get(), *rank);
    previous.Set(*rank);
    if (change == 0) return;
    marker.SetActive(true);
    // The number is shown without its sign, since the arrow carries the direction. A change of -3
    // gives " 3" beside a red triangle turned by 180 degrees; a change of 3 gives a green one at
    // 0.
    marker.Find<Text>("Text").SetText(fmt::format(" {}", std::abs(change)));
    Node& arrow = marker.Find("Triangle");
    arrow.Set("color", change > 0 ? kGreen : kRed);
    arrow.Set("rotation", change > 0 ? 0.0 : 180.0);
}

// Manager

void LeaderboardManager::OnCreate() {
    // Joins a path below the board's box to a handler, so the calls that follow give only the part
    // that differs.
    const auto on = [this](const char* path, void (LeaderboardManager::*handler)()) {
        Find<Button>(fmt::format("{}/{}", kBox, path)).onClick.Add(this, handler);
    };
    on("Buttons/BtnRefresh", &LeaderboardManager::OnRefreshBtn);
    on("Buttons/BtnGift", &LeaderboardManager::OnGiftBtn);
    on("Buttons/BtnWinnerHistory", &LeaderboardManager::OnWinnerHistoryBtn);
    on("Buttons/BtnBack", &LeaderboardManager::OnBackButton);
    Find<Button>(fmt::format("{}/NoDataPopup/BtnOk", kBox))
        .onClick.Add(this, &LeaderboardManager::OnNoDataOkBtn);
    for (const LeaderboardType type : Leaderboard::kAllTypes) {
        // The type is captured by value, so each tab keeps its own after the loop has moved on.
        Find<Button>(fmt::format("{}/Tabs/{}", kBox, kTabs[IndexOf(type)])).onClick.Add(this, [this, type] {
            SetLeaderboardType(type);
        });
    }
    // Set before HighlightButton() below, which marks the tab that equals currentType.
    currentType = LeaderboardType::Daily;
    for (const char* hidden :
         {"MainPanel/LoadingFullScreen", "MainPanel", "MainPanel/MainLeaderBoardBox/NoDataPopup"}) {
        Find(hidden).SetActive(false);
    }
    HighlightButton();
}

void LeaderboardManager::OnDisable() {
    // A game scene was left: the next opening loads afresh. The loads die with the scene's canvas.
    StopLoads();
    MainPanel().SetActive(false);
    page1Loaded = {};
}

// A load that is stopped takes its loading view along and lets the next one start; the data handler's
// newer request gives up the older one's reply.
void LeaderboardManager::StopLoads() {
    page1Loader.Stop();
    drawRoutine.Stop();
    // A stopped LoadPage1() can no longer lower this itself, and the next one would return at its
    // first line if it stayed raised.
    isPageRefreshed = false;
    // PageLoading blocks the tabs, the back button and further pages. Moving to TimeOut releases
    // them; a status that is not loading is left as it is.
    if (currentStatus == LeaderboardStatus::PageLoading) currentStatus = LeaderboardStatus::TimeOut;
    Find("MainPanel/LoadingFullScreen").SetActive(false);
    Find(fmt::format("{}/LoadingStrip", kBox)).SetActive(false);
}

void LeaderboardManager::OnUpdate() {
    // Runs at each update while the panel is live; the conditions in LoadPage() keep it from
    // starting more than one load.
    if (MainPanel().IsLive()) LoadPage();
}

// Rounds the rows held up to whole pages and adds one. Ten rows at four to a page give (10 + 3) /
// 4 = 3, so page 4 is next; an empty list gives page 1. The lower bound of 1 prevents a division
// by zero before the page size has been measured.
int LeaderboardManager::NextPage() const {
    const int rows = static_cast<int>(Get<LeaderboardDataHandler>().List(currentType).size());
    const int perPage = std::max(1, Run().maxItemPerPage);
    return (rows + perPage - 1) / perPage + 1;
}

// Used both to open the board and to show a newly chosen tab. It makes sure the screen is open and
// the page size known, then takes one of three ways: a forced refresh, a redraw of rows already
// held, or a first load.
void LeaderboardManager::DisplayLeaderboard() {
    // A change of screens that is under way would be cut short and leave nothing shown.
    if (Root().isSceneLoading || Screens().isInTransition) return;
    if (!InternetChecker::IsInternetAvailable(true) || !Root().socketHandler->isConnected) return;
    const int boardState = StateOfCurrentGame(UiScreenState::LeaderBoardState, UIState::LeaderBoardState);
    if (!MainPanel().IsActive() || Screens().currState != boardState) {
        // A change of screens that the board did not make, as a sign-in elsewhere that went to the menu,
        // left it up beneath: it opens afresh over the screen shown, or the menu would keep the top.
        MainPanel().SetActive(false);
        OpenScreen(boardState);
    }
    HideBannerAd();
    // Zero means not measured yet. The size is kept for the run, so later openings skip this step.
    if (Run().maxItemPerPage == 0) {
        Node& list = Find(kList);
        Run().maxItemPerPage = RowsPerPage(list.Config<float>("height"), list.Config<float>("rowHeight"));
    }
    MainPanel().SetActive(true);
    if (shudRefresh) {
        OnRefreshBtn();
        shudRefresh = false;
        // The earlier timer is cancelled so that a single one is pending, and the next forced
        // refresh is counted from this opening.
        refreshReset.Cancel();
        refreshReset = Invoke(mainRefreshTime, &LeaderboardManager::ResetShudRefresh);
    } else if (Page1Loaded()) {
        // Keeps further pages back until RedrawLeaderboard() has restored pageIndex and allows
        // them again.
        canLoadNextPage = false;
        RedrawLeaderboard();
        Find<ScrollView>(kList).SetVerticalPosition(1);
    } else {
        // Clears what a stopped load leaves raised, so that LoadPage1() does not return at once.
        StopLoads();
        RestartRoutine(page1Loader, LoadPage1());
    }
    Find<Button>(fmt::format("{}/Tabs/{}", kBox, kTabs[IndexOf(currentType)])).Select();
}

void LeaderboardManager::ResetShudRefresh() { shudRefresh = true; }

// Loads the current list from its start, waits for rows, for word that there are none, or for the
// time limit, and then draws. The loading view and isPageRefreshed are put back before the result
// is examined, so both outcomes leave the board ready for another load.
Routine LeaderboardManager::LoadPage1() {
    // A second start during a load does nothing, so the list is not emptied under the first one.
    if (isPageRefreshed) co_return;
    isPageRefreshed = true;
    currentStatus = LeaderboardStatus::PageLoading;
    Find("MainPanel/LoadingFullScreen").SetActive(true);
    LeaderboardDataHandler& data = Get<LeaderboardDataHandler>();
    data.RefreshData(currentType, gameType, Run().maxItemPerPage);
    Get<LeaderboardPainter>().ResetContainer();
    float waited = 0;
    co_await Until([&] {
        // Time is counted in checks of the condition, each taken as a sixtieth of a second: 60
        // checks add up to 1, whatever the real frame rate.
        waited += 1.0f / 60;
        return !data.List(currentType).empty() || data.noDataAvailable || waited > maxTimeOut;
    });
    Find("MainPanel/LoadingFullScreen").SetActive(false);
    isPageRefreshed = false;
    // Covers both an answer without rows and a wait that ran out, as neither leaves anything to
    // draw.
    if (data.List(currentType).empty()) {
        Log::Debug("<color=blue>No Data found for Page 1 of {} Leaderboard.</color>",
                   Leaderboard::RequestName(currentType));
        ShowNoData();
        currentStatus = LeaderboardStatus::TimeOut;
        co_return;
    }
    SyncMyData();
    Get<LeaderboardPainter>().DrawPage(data.List(currentType), gameType);
    currentStatus = LeaderboardStatus::Page1Loaded;
    Page1Loaded() = true;
    lastPage[IndexOf(currentType)] = 1;
    pageIndex = 1;
    // Set last among the page counters, so scrolling can ask for page 2 from here on.
    canLoadNextPage = true;
    // The button rests only after a load that brought rows. A failed load starts no cooldown.
    Find<Button>(fmt::format("{}/Buttons/BtnRefresh", kBox)).SetInteractable(false);
    refreshTimer = maxRefreshTime;
    RestartRoutine(timerRoutine, Cooldown());
}

void LeaderboardManager::LoadPage() {
    const float position = Find<ScrollView>(kList).VerticalPosition();
    const int next = NextPage();
    // Position runs from 1 at the top to 0 at the end, so a load starts in the last tenth.
    // Comparing pageIndex with next stops repeats: with four rows at four to a page, next is 2 and
    // pageIndex 1, so page 2 is asked for. If it brings nothing, both are 2 and no further request
    // follows.
    if (currentStatus == LeaderboardStatus::PageLoading || position >= 0.1f || next > 10 ||
        pageIndex == next || !canLoadNextPage) {
        return;
    }
    if (isPageRefreshed) return;
    // Set before the routine starts, so that the next update finds a load under way.
    currentStatus = LeaderboardStatus::PageLoading;
    RestartRoutine(drawRoutine, ShowLeaderboard());
}

// A board holds ten rows, so a further page only confirms that there are no more.
Routine LeaderboardManager::ShowLeaderboard() {
    // Recorded before the request, so that LoadPage() recognises this page as already tried even
    // if no rows arrive.
    pageIndex = NextPage();
    LeaderboardDataHandler& data = Get<LeaderboardDataHandler>();
    const int perPage = Run().maxItemPerPage;
    const int last = lastPage[IndexOf(currentType)];
    // The wait is over when the list grows beyond the pages already shown. After one page of four
    // rows that means more than 4, and the request covers rows from 4 up to 8, or up to
    // maxItemsPerList if that is lower.
    const std::ptrdiff_t shownRows = std::ptrdiff_t{last} * perPage;
    Find(fmt::format("{}/LoadingStrip", kBox)).SetActive(true);
    data.GetDataFromServer(pageIndex, perPage, gameType, currentType, perPage * last,
                           std::min(maxItemsPerList, perPage * pageIndex));
    float waited = 0;
    co_await Until([&] {
        waited += 1.0f / 60;
        return std::ssize(data.List(currentType)) > shownRows || data.noDataAvailable || waited > maxTimeOut;
    });
    if (std::ssize(data.List(currentType)) > shownRows) {
        // lastPage moves on only when rows arrived, so after a failure it still names the last
        // page that brought some.
        lastPage[IndexOf(currentType)] = pageIndex;
        Get<LeaderboardPainter>().DrawPage(data.List(currentType), gameType);
        currentStatus = LeaderboardStatus::PageLoaded;
    } else {
        Log::Debug("<color=blue>No Data found for Page {} of {} Leaderboard.</color>", pageIndex,
                   Leaderboard::RequestName(currentType));
        // The rows already on show stay as they are; only the loading state ends, which frees the
        // tabs and the back button.
        currentStatus = LeaderboardStatus::TimeOut;
    }
    Find(fmt::format("{}/LoadingStrip", kBox)).SetActive(false);
}

// Lets the button's fill shrink once a second from full towards empty. If maxRefreshTime were 30,
// the fill would be 0.5 after 15 seconds. At the end the fill is full again and the button can be
// pressed.
Routine LeaderboardManager::Cooldown() {
    Image& fill = Find<Image>(fmt::format("{}/Buttons/BtnRefresh/Fill", kBox));
    while (refreshTimer > 0) {
        fill.SetFillAmount(refreshTimer / maxRefreshTime);
        co_await Seconds(1);
        refreshTimer -= 1;
    }
    fill.SetFillAmount(1);
    refreshTimer = maxRefreshTime;
    Find<Button>(fmt::format("{}/Buttons/BtnRefresh", kBox)).SetInteractable(true);
}

// Shows the current list from memory, without a request. pageIndex returns to the last page that
// brought rows for this list, so scrolling carries on from there.
void LeaderboardManager::RedrawLeaderboard() {
    Get<LeaderboardPainter>().DrawPage(Get<LeaderboardDataHandler>().List(currentType), gameType);
    currentStatus = LeaderboardStatus::PageLoaded;
    pageIndex = lastPage[IndexOf(currentType)];
    canLoadNextPage = true;
}

// Hides the row while no page 1 reply has been stored for this list; otherwise fills it, which
// also updates the stored rank.
void LeaderboardManager::SyncMyData() {
    const std::optional<LeaderboardMyData>& myData = Get<LeaderboardDataHandler>().MyData(currentType);
    Node& row = Find(fmt::format("{}/MyDataContainer/MyRow", kBox));
    row.SetActive(myData.has_value());
    if (myData) Get<LeaderboardPainter>().SetMyData(row, *myData, gameType, currentType);
}

void LeaderboardManager::ShowNoData() {
    currentStatus = LeaderboardStatus::NoDataFound;
    // The player's standing from an earlier load is not cleared with the list, so its row has to
    // be hidden here.
    Find(fmt::format("{}/MyDataContainer/MyRow", kBox)).SetActive(false);
    Find(fmt::format("{}/NoDataPopup", kBox)).SetActive(true);
    Button& ok = Find<Button>(fmt::format("{}/NoDataPopup/BtnOk", kBox));
    // Past the empty list, straight to the tab shown and to Prize Won.
    ok.SetLink(Direction::Up, &Find<Button>(fmt::format("{}/Tabs/{}", kBox, kTabs[IndexOf(currentType)])));
    ok.SetLink(Direction::Down, &Find<Button>(fmt::format("{}/Buttons/BtnGift", kBox)));
    // A popup that came during the load, such as a notice, keeps the focus; the note takes it after.
    if (ok.GetNode().IsWithin(Service<Selection>().TopScreen())) ok.Select();
}

void LeaderboardManager::OnRefreshBtn() {
    if (!InternetChecker::IsInternetAvailable(true)) return OnBackButton();
    // Marks the list as not loaded, so that if this refresh brings no rows, the next display loads
    // again instead of redrawing an empty list.
    Page1Loaded() = false;
    canLoadNextPage = false;
    // Must come before the restart of LoadPage1() below, which returns at once while
    // isPageRefreshed is raised.
    StopLoads();
    lastPage[IndexOf(currentType)] = 1;
    pageIndex = 1;
    RestartRoutine(page1Loader, LoadPage1());
    Find(fmt::format("{}/NoDataPopup", kBox)).SetActive(false);
    // The refresh button rests during its cooldown, so the focus goes to the first tab.
    Find<Button>(fmt::format("{}/Tabs/{}", kBox, kTabs[0])).Select();
}

void LeaderboardManager::SetLeaderboardType(LeaderboardType type) {
    if (!InternetChecker::IsInternetAvailable(true)) return OnBackButton();
    // A tab can't be changed during a load, because the waiting routine reads currentType again
    // when it resumes and would then look at the other list.
    if (currentStatus == LeaderboardStatus::PageLoading) return;
    // Set before the steps below, since the own row, the highlighted tab and the display all work
    // from currentType.
    currentType = type;
    Find<ScrollView>(kList).SetVerticalPosition(1);
    StopLoads();
    if (Page1Loaded()) {
        // The redraw in DisplayLeaderboard() covers only the list, so the player's row is changed
        // to the new period here. A first load does this itself in LoadPage1().
        SyncMyData();
    } else {
        canLoadNextPage = false;
    }
    Find(fmt::format("{}/NoDataPopup", kBox)).SetActive(false);
    // The all-time list has no period that ends, so its countdown is hidden.
    Find(fmt::format("{}/Header/TimerBg", kBox)).SetActive(type != LeaderboardType::AllTime);
    HighlightButton();
    Find<LBHeaderDataUIHandler>(fmt::format("{}/Header", kBox)).RefreshCountdown();
    DisplayLeaderboard();
}

void LeaderboardManager::HighlightButton() {
    for (const LeaderboardType type : Leaderboard::kAllTypes) {
        // Each tab is given true or false, so the one chosen before loses its mark in the same
        // pass.
        Find(fmt::format("{}/Tabs/{}", kBox, kTabs[IndexOf(type)])).Set("chosen", type == currentType);
    }
}

void LeaderboardManager::OnBackButton() {
    // Leaving is refused during a load, with a short notice to the player instead.
    if (currentStatus == LeaderboardStatus::PageLoading) {
        Log::Debug("Can't go back now...");
        return Screens().ShowToast(Locale::BACK_KEY_FUNCTIONALITY_IS_NOT_, 3);
    }
    // Checked before anything is hidden, or the board would vanish without a change of screen to
    // follow.
    if (Screens().isInTransition) return;
    MainPanel().SetActive(false);
    Find(fmt::format("{}/NoDataPopup", kBox)).SetActive(false);
    GoBack();
}

// The notice goes with the board: while the screens still change, both stay, and the focus with them.
void LeaderboardManager::OnNoDataOkBtn() { OnBackButton(); }

void LeaderboardManager::OnGiftBtn() {
    if (!InternetChecker::IsInternetAvailable(true)) return;
    MainLeaderBoardBox().SetActive(false);
    Find("MainPanel/GiftBox").SetActive(true);
}

void LeaderboardManager::OnWinnerHistoryBtn() {
    MainLeaderBoardBox().SetActive(false);
    Find("MainPanel/WinnerHistory").SetActive(true);
}

// Reverses OnWinnerHistoryBtn(): the back key is pointed at the board again, the box is shown
// before the button inside it is selected, and the focus returns to where the player left.
void LeaderboardManager::OnWinnerHistoryBackBtn() {
    LBMainMenu::lbCurrScreenState() = LBMainMenu::LBScreenState::LBPanel;
    MainLeaderBoardBox().SetActive(true);
    Find("MainPanel/WinnerHistory").SetActive(false);
    Find<Button>(fmt::format("{}/Buttons/BtnWinnerHistory", kBox)).Select();
}

void LeaderboardManager::OnBackFromGiftBox() {
    LBMainMenu::lbCurrScreenState() = LBMainMenu::LBScreenState::LBPanel;
    MainLeaderBoardBox().SetActive(true);
    Find("MainPanel/GiftBox").SetActive(false);
    Find<Button>(fmt::format("{}/Buttons/BtnGift", kBox)).Select();
    if (Screens().currState == UiScreenState::MainMenu) {
        // The badge is refreshed only when the main menu is the current screen, and is skipped if
        // there is no game controller.
        if (auto* ludo = BV::GameController::GetInstance())
            ludo->Screen<MainMenuScreen>("MainMenu").CheckingGiftWonCountBadge();
    }
}

void LeaderboardManager::ResetData() {
    // Clearing the marks is enough to make each list load again; the old rows are dropped by
    // RefreshData() when that happens.
    page1Loaded = {};
    currentType = LeaderboardType::Daily;
}

// Back key

void LBMainMenu::OnEnable() {
    lbCurrScreenState() = LBScreenState::LBPanel;
    // Added on enable and removed on disable, so the key reaches this handler only while the
    // component is enabled.
    BackKey().AddEscClickDelegate(this, &LBMainMenu::OnClickBack);
}

void LBMainMenu::OnDisable() { BackKey().RemoveEscClickDelegate(this, &LBMainMenu::OnClickBack); }

void LBMainMenu::OnClickBack() {
    // A winner's prize over the board answers the key itself; the board stays as it is beneath.
    if (Screens().currState != StateOfCurrentGame(UiScreenState::LeaderBoardState, UIState::LeaderBoardState))
        return;
    LeaderboardManager& manager = GetInParents<LeaderboardManager>();
    // Each panel closes in its own way: the board leaves the screen, the gift box and the winner
    // history return to the board, and the information panel is closed by the header that owns it.
    switch (lbCurrScreenState()) {
        case LBScreenState::LBPanel: return manager.OnBackButton();
        case LBScreenState::GiftBox: return manager.OnBackFromGiftBox();
        case LBScreenState::InfoPanel:
            return manager.MainLeaderBoardBox().Find<LBHeaderDataUIHandler>("Header").OnInfoPanelBackBtn();
        case LBScreenState::WinnerPanel: return manager.OnWinnerHistoryBackBtn();
    }
}

}  // namespace Tarvelo
