// The stored switches, counters and previous ranks of the leaderboards, and the saved-data file of the
// player, which holds the winner history and the prizes.
#pragma once

#include "data/prefs/Pref.h"
#include "leaderboard/LeaderboardRecords.h"

namespace Tarvelo {

namespace LBConstants {

// The own rank last shown in each list; 0 before any.
inline constexpr IntPref PreRankDailyBV{"PreRankDailyBV"};
inline constexpr IntPref PreRankDailySNL{"PreRankDailySNL"};
inline constexpr IntPref PreRankWeeklyBV{"PreRankWeeklyBV"};
inline constexpr IntPref PreRankWeeklySNL{"PreRankWeeklySNL"};
inline constexpr IntPref PreRankMonthlyBV{"PreRankMonthlyBV"};
inline constexpr IntPref PreRankMonthlySNL{"PreRankMonthlySNL"};
inline constexpr IntPref PreRankAllTimeBV{"PreRankAllTimeBV"};
inline constexpr IntPref PreRankAllTimeSNL{"PreRankAllTimeSNL"};
IntPref PreRank(Leaderboard::GameType game, Leaderboard::LeaderboardType type);

// The server's counts of prizes won.
inline constexpr IntPref LBDailyWinCountLudo{"LBDailyWinCountLudo"};
inline constexpr IntPref LBWeeklyWinCountLudo{"LBWeeklyWinCountLudo"};
inline constexpr IntPref LBMonthlyWinCountLudo{"LBMonthlyWinCountLudo"};
inline constexpr IntPref LBDailyWinCountSNL{"LBDailyWinCountSNL"};
inline constexpr IntPref LBWeeklyWinCountSNL{"LBWeeklyWinCountSNL"};
inline constexpr IntPref LBMonthlyWinCountSNL{"LBMonthlyWinCountSNL"};

// 1 for a win whose prizes have not been fetched yet.
inline constexpr IntPref IsMeAsLBWinnerLudo{"isMeAsLBWinnerLudo"};
inline constexpr IntPref IsMeAsLBWinnerSNL{"isMeAsLBWinnerSNL"};
inline constexpr IntPref IsLBWinnerDeclaredDuringGame{"isLBWinnerDeclaredDuringGame"};
inline constexpr IntPref IsGiftClaimedDataNeedToFetch{"isGiftClaimedDataNeedToFetch"};
inline constexpr IntPref IsGiftWonFetchFirstTime{"isGiftWonFetchFirstTime"};
inline constexpr IntPref IsGiftClaimedFetchFirstTime{"isGiftClaimedFetchFirstTime"};
// Prizes that wait to be claimed; above 0 the gift badges show.
inline constexpr IntPref GiftWonLocalDataCount{"giftWonLocalDataCount"};

// The term that names a period: Daily ... All Time. Any other value names the daily one.
int GetLocalizedKey(int type);

// The file of the current player, read afresh; nothing when it is missing or unreadable.
std::optional<LBSaveData> ReadSavedData();
// Writes the in-memory copy to the current player's file.
void WriteSavedData();
// The in-memory copy that every leaderboard part shares.
LBSaveData& Current();

}  // namespace LBConstants

}  // namespace Tarvelo
