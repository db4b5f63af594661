// The stored switches and counters of the leaderboards.
// PENDING: the previous ranks and the saved-data file
#pragma once

#include "data/prefs/Pref.h"

namespace Tarvelo {

namespace LBConstants {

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
// Prizes that wait to be claimed.
inline constexpr IntPref GiftWonLocalDataCount{"giftWonLocalDataCount"};

}  // namespace LBConstants

}  // namespace Tarvelo
