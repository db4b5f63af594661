// One game's leaderboard screen: the four periods' pages, the own standing with its change, the refresh
// cooldown, the no-data view and the ways to the gift box and the winner history. The data handler and the
// painter sit on the same node. Opened by either main menu through DisplayLeaderboard().
#pragma once

#include "engine/core/Component.h"
#include "leaderboard/LeaderboardNetworkHandler.h"

namespace Tarvelo {

class LeaderboardDataHandler final : public Component {
public:
    using LeaderboardType = Leaderboard::LeaderboardType;
    using GameType = Leaderboard::GameType;

    // Empties the period and fetches its page 1.
    void RefreshData(LeaderboardType type, GameType gameType, int maxItemPerPage);
    void GetDataFromServer(int pageIndex, int maxItemPerPage, GameType gameType, LeaderboardType type,
                           int startIndex, int endIndex);
    std::vector<LeaderboardData>& List(LeaderboardType type) { return lists[Leaderboard::IndexOf(type)]; }
    const std::optional<LeaderboardMyData>& MyData(LeaderboardType type) const {
        return myData[Leaderboard::IndexOf(type)];
    }

    bool noDataAvailable = false;

private:
    Routine Fetch(int pageIndex, int maxItemPerPage, GameType gameType, LeaderboardType type, int startIndex,
                  int endIndex);

    std::array<std::vector<LeaderboardData>, 4> lists;
    std::array<std::optional<LeaderboardMyData>, 4> myData;
    LeaderboardNetworkHandler lbNetwork;
    RoutineHandle fetching;
};

class LeaderboardPainter final : public Component {
public:
    static constexpr int maxCharacters = 18;

    void DrawPage(const std::vector<LeaderboardData>& rows, Leaderboard::GameType game);
    void ResetContainer();
    void SetMyData(Node& row, const LeaderboardMyData& myData, Leaderboard::GameType game,
                   Leaderboard::LeaderboardType type);

private:
    Node& Container() const;
    void SetItemData(Node& row, const LeaderboardData& data, int position, Leaderboard::GameType game);
    static void ShowOwnPictures(Node& row);
};

class LeaderboardManager final : public Component {
public:
    using LeaderboardType = Leaderboard::LeaderboardType;
    enum class LeaderboardStatus {
        None,
        PageLoading,
        Page1Loaded,
        PageLoaded,
        PageRefreshed,
        NoDataFound,
        TimeOut
    };

    static constexpr float maxRefreshTime = 10;
    static constexpr float maxTimeOut = 35;
    static constexpr float mainRefreshTime = 60;
    static constexpr int maxItemsPerList = 100;

    Leaderboard::GameType gameType = Leaderboard::GameType::LUDO;
    LeaderboardType currentType = LeaderboardType::Daily;
    LeaderboardStatus currentStatus = LeaderboardStatus::None;

    void DisplayLeaderboard();
    void OnBackButton();
    void OnBackFromGiftBox();
    void OnWinnerHistoryBackBtn();
    void SetLeaderboardType(LeaderboardType type);
    void ResetData();
    Node& MainPanel() const { return Find("MainPanel"); }
    Node& MainLeaderBoardBox() const { return Find("MainPanel/MainLeaderBoardBox"); }
    Node& GiftWonBadgeGiftIcon() const {
        return Find("MainPanel/MainLeaderBoardBox/Buttons/BtnGift/GiftWonBadge");
    }

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;

    void OnRefreshBtn();
    void OnGiftBtn();
    void OnWinnerHistoryBtn();
    void OnNoDataOkBtn();
    void ResetShudRefresh();
    void ShowNoData();
    void SyncMyData();
    void HighlightButton();
    void RedrawLeaderboard();
    void LoadPage();
    void StopLoads();
    bool& Page1Loaded() { return page1Loaded[Leaderboard::IndexOf(currentType)]; }
    int NextPage() const;

    Routine LoadPage1();
    Routine ShowLeaderboard();
    Routine Cooldown();

    std::array<bool, 4> page1Loaded{};
    std::array<int, 4> lastPage{1, 1, 1, 1};
    int pageIndex = 1;
    float refreshTimer = maxRefreshTime;
    bool isPageRefreshed = false;
    bool canLoadNextPage = false;
    bool shudRefresh = true;
    RoutineHandle page1Loader, drawRoutine, timerRoutine;
    CallHandle refreshReset;
};

// Answers the back key for whichever leaderboard panel shows; enabled only while its panel shows.
class LBMainMenu final : public Component {
public:
    enum class LBScreenState { LBPanel, GiftBox, InfoPanel, WinnerPanel };
    // Which panel the back key closes; shared by both games' leaderboards.
    static LBScreenState& lbCurrScreenState();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClickBack();
};

}  // namespace Tarvelo
