// The records of the leaderboards: list replies, the winner history, the prizes and the saved data.
#pragma once

#include "data/static/StaticGameData.h"
#include "engine/base/Record.h"

namespace Tarvelo {

namespace Leaderboard {

enum class LeaderboardType { Daily, Weekly, Monthly, AllTime };
enum class GameType { LUDO, SNL };

inline constexpr LeaderboardType kAllTypes[] = {LeaderboardType::Daily, LeaderboardType::Weekly,
                                                LeaderboardType::Monthly, LeaderboardType::AllTime};
inline int IndexOf(LeaderboardType type) { return static_cast<int>(type); }
// "daily", "weekly", "monthly", "alltime": the board's name in a request.
const char* RequestName(LeaderboardType type);
inline const char* NameOf(GameType game) { return game == GameType::LUDO ? "LUDO" : "SNL"; }

}  // namespace Leaderboard

// One row of a board.
struct LeaderboardData {
    int Rank = 0;
    float nScore = 0;
    std::string sName;
    std::string sImage;
    std::string sCountryCode;
    int nLevel = 0;
    std::string _id;
    RECORD(Rank, nScore, sName, sImage, sCountryCode, nLevel, _id)
};

// The player's own standing, as display texts once read.
struct LeaderboardMyData {
    std::string nRank;
    std::string nScore;
    RECORD(nRank, nScore)
};

struct LeaderBoardData2Container {
    std::vector<LeaderboardData> lb;
    std::optional<LeaderboardMyData> self;
    RECORD(lb, self)
};

// One past winner; every field is text.
struct LBWinnerDetail {
    std::string _id;
    std::string sName;
    std::string sImage;
    std::string sCountryCode;
    std::string nLevel;
    std::string nScore;
    std::string dDate;
    RECORD(_id, sName, sImage, sCountryCode, nLevel, nScore, dDate)
};

// The winners of one period kind, newest period first, and the period date that they reach.
struct LBWinnerListData {
    std::vector<LBWinnerDetail> data;
    std::optional<std::string> date;
    RECORD(data, date)
};

struct LBWinnerData {
    LBWinnerListData dailyData;
    LBWinnerListData weeklyData;
    LBWinnerListData monthlyData;
    RECORD(dailyData, weeklyData, monthlyData)
};

// One prize: a winner takes one of its options.
struct LBGiftInfoDetails {
    std::string id;
    std::string eGameType;
    int eRewardType = 0;
    int nRank = 0;  // 0 is first place
    std::string dDate;
    std::vector<RewardItem> aItems;

    void Fields(auto&& visit) {
        Records::VisitNamed(visit, "_id, eGameType, eRewardType, nRank, dDate, aItems", id, eGameType,
                            eRewardType, nRank, dDate, aItems);
    }
};

struct LBGiftInfoData {
    std::vector<LBGiftInfoDetails> data;
    RECORD(data)
};

// What the device keeps of one player, in a file named by the player's id.
struct LBSaveData {
    LBWinnerListData winnerListDaily;
    LBWinnerData winnerData;
    LBGiftInfoData giftsWonData;
    LBGiftInfoData giftsClaimedData;
    int version = 0;
    RECORD(winnerListDaily, winnerData, giftsWonData, giftsClaimedData, version)
};

}  // namespace Tarvelo
