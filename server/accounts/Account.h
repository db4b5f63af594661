// All that the server knows of a player, under the names that the game's profile uses. It is stored as JSON,
// so a new field needs only a default.
#pragma once

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/base/Record.h"

namespace Tarvelo::StandIn {

// Stops at nothing and at the most that the game can hold. The change is bounded first, so that no sum
// overflows whatever a client sent.
template <class Total>
void AddToTotal(Total& total, std::int64_t change) {
    constexpr std::int64_t kMost = std::min<std::int64_t>(std::numeric_limits<Total>::max(), 1LL << 53);
    const std::int64_t held = std::clamp<std::int64_t>(total, 0, kMost);
    total = static_cast<Total>(held + std::clamp<std::int64_t>(change, -held, kMost - held));
}

enum class AccountStatus { Normal, Blocked, Warned, WarningCleared };

struct DailyBonus {
    int nConsecutive = 0;  // 0: nothing to show.
    int nAmount = 0;
    RECORD(nConsecutive, nAmount)
};

// How an online game ended that the player did not see to its end.
struct LastGame {
    std::string _tableId;
    int iWonRank = 0;
    int iWonAmount = 0;
    std::string eGameType;
    std::string sSysFlag;  // "won_game", "lost_game" or "game_called_off".
    RECORD(_tableId, iWonRank, iWonAmount, eGameType, sSysFlag)
};

struct QueuedNotice {
    // The one kind that the game shows and clears.
    static constexpr int kPurchaseFlag = 3;

    int sSysFlag = kPurchaseFlag;
    int status = 0;
    std::string txnId;
    RECORD(sSysFlag, status, txnId)
};

// What the reports of offline play have booked in the server's current day and minute, which bounds the next.
struct ReportTally {
    std::string dDay;         // "YYYY-MM-DD" in the server's zone.
    std::int64_t nChips = 0;  // The day's booked change, losses taken off.
    std::int64_t nGems = 0;
    std::int64_t iMinute = 0;  // Since 1970.
    int nReports = 0;          // Booked in that minute.
    RECORD(dDay, nChips, nGems, iMinute, nReports)
};

struct BuddyPackage {
    std::string sBuddyPackageId;
    RECORD(sBuddyPackageId)
};

struct Account {
    std::string _id;
    AccountStatus eStatus = AccountStatus::Normal;
    std::string sCustomMessage;
    std::string sName;
    std::string sImage = "0";
    // Absent until known, so that a reply does not wipe what the game has yet to report.
    std::optional<std::string> sCountryCode;
    std::optional<std::string> sIPCountry;

    std::int64_t nTotalChips = 2500;
    std::int64_t nTotalGems = 25;
    int nTempChipsLimit = 4000;  // The most coins that one report of offline play may bring.
    int nLevel = 1;
    int nExp = 0;

    // Ludo or Snakes and Ladders; against the Computer or Multiplayer; Won or Lost.
    int LCW = 0, LCL = 0, LMW = 0, LML = 0;
    int SCW = 0, SCL = 0, SMW = 0, SML = 0;
    int nLUDOWinStreak = 0, nSNLWinStreak = 0;
    int nLUDORatings = 0, nSNLRatings = 0;
    int nTokenCaptured = 0, nTokenDied = 0;
    int nSnakeBites = 0, nLadderClimbed = 0;
    // Leaderboard prizes won.
    int nLUDODaily = 0, nLUDOWeekly = 0, nLUDOMonthly = 0;
    int nSNLDaily = 0, nSNLWeekly = 0, nSNLMonthly = 0;

    int eNoAds = 0, eSpinPack = 0, eVideoPack = 0;
    int iMaxBuddyCount = 10;
    std::string dNextSpinWheel;
    int nSpinValue = 0;
    int nSpinVideoCap = 3;
    int nSpinsGranted = 0;  // Won by videos, and due whatever the time.
    // The last free spin's booked win, while the game has reported nothing since: a spin won by a video from
    // the result makes the game report that win again, as offline coins.
    int nSpinWinUnreported = 0;
    // What the next report of offline coins brings again of a booked spin win, and is not booked twice. Only
    // accounts stored by an earlier server, which kept a win spun again in the total, have it.
    int nSpinWinRebooked = 0;
    DailyBonus bonus;  // Set until a push that brings it has reached the game.
    int nBonusStreak = 0;
    std::string dLastBonus;  // The day of the last bonus, "YYYY-MM-DD" in the server's zone.
    int nLevelRewarded = 1;
    ReportTally reported;

    LastGame aLastGame;
    std::vector<QueuedNotice> aNotifyQueue;
    std::vector<BuddyPackage> aBuddyPackages;

    RECORD(_id, eStatus, sCustomMessage, sName, sImage, sCountryCode, sIPCountry, nTotalChips, nTotalGems,
           nTempChipsLimit, nLevel, nExp, LCW, LCL, LMW, LML, SCW, SCL, SMW, SML, nLUDOWinStreak,
           nSNLWinStreak, nLUDORatings, nSNLRatings, nTokenCaptured, nTokenDied, nSnakeBites, nLadderClimbed,
           nLUDODaily, nLUDOWeekly, nLUDOMonthly, nSNLDaily, nSNLWeekly, nSNLMonthly, eNoAds, eSpinPack,
           eVideoPack, iMaxBuddyCount, dNextSpinWheel, nSpinValue, nSpinVideoCap, nSpinsGranted,
           nSpinWinUnreported, nSpinWinRebooked, bonus, nBonusStreak, dLastBonus, nLevelRewarded, reported,
           aLastGame, aNotifyQueue, aBuddyPackages)

    // Books what the game says was won or spent offline, and returns the coins and gems that moved.
    std::pair<std::int64_t, std::int64_t> AddReported(std::int64_t chips, std::int64_t gems) {
        const std::pair before{nTotalChips, nTotalGems};
        nSpinWinUnreported = 0;
        // The reported change is a sum, offline losses included, so the win comes off it whole. In 64 bits:
        // the largest loss less the win must stay a loss.
        std::int64_t change = chips;
        if (change != 0) change -= std::exchange(nSpinWinRebooked, 0);
        AddToTotal(nTotalChips, std::min<std::int64_t>(change, nTempChipsLimit));
        AddToTotal(nTotalGems, gems);
        return {nTotalChips - before.first, nTotalGems - before.second};
    }
};

}  // namespace Tarvelo::StandIn
