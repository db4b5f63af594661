// The arithmetic and texts of the leaderboards, as plain functions.
#pragma once

#include "engine/base/DateTime.h"
#include "leaderboard/LeaderboardRecords.h"

namespace Tarvelo::LeaderboardRules {

using Leaderboard::LeaderboardType;

// Rows of a page: as many as the list shows, 10 to 15.
int RowsPerPage(float listHeight, float rowHeight);
// The own rank as shown: "10M+" above ten million, "-" below 1 or for no number, else as received.
std::string RankText(std::string_view rank);
// The own score as shown: as received when above 0, else "-".
std::string ScoreText(std::string_view score);
// From 18 UTF-16 units on, the first 15 and "..."; then each word capitalised, unless all capitals.
std::string UsernameTruncate(std::string_view name, int length = 18);
// The rows that a reply adds to a list of `held` rows; ranks are positions. At most ten are kept.
std::vector<LeaderboardData> RowsOfReply(const std::vector<LeaderboardData>& reply, int lastIndex,
                                         int maxIndex, int held);
inline constexpr int kMostRows = 10;

// The items of a prize option, as (kind, amount): 0 coins, 1 gems, 2 buddies, 3 cash, in that order, each
// only when it is there.
std::vector<std::pair<int, std::string>> ItemsOf(const RewardItem& option);

// How the own rank moved since `previous` (0: never shown): above 0 is better.
inline int RankChange(int previous, int rank) { return previous >= 1 ? previous - rank : 0; }

// From `indiaNow` (India time) to the period's next reset, exactly, so that a countdown ends on the reset
// itself: it reads the whole seconds left, and when it ends the next one counts the whole next period. It
// is never zero, since a countdown started on a reset counts to the next one. All time never resets: zero.
TimeSpan TimeToReset(LeaderboardType type, DateTime indiaNow);
// "Ends in: " and the time left as the offers show it; empty for all time.
std::string CountdownText(LeaderboardType type, TimeSpan left, std::string_view prefix);

// The date to ask the server for winners with, or nothing while the stored history is up to date.
// Dates are read as written; a missing or unreadable date is the earliest one.
std::optional<std::string> WinnerRequestDate(LeaderboardType type, const std::optional<std::string>& stored,
                                             DateTime utcNow);
// Puts a reply's winners in front of the history, takes its date, and keeps the first `limit`. A winner that
// the history holds for the same date already is not added again.
void MergeWinners(LBWinnerListData& history, const LBWinnerListData& reply, int limit);
int WinnerLimit(LeaderboardType type);  // 90, 24 and 6 entries

struct WinnerGroup {
    std::string date;
    std::vector<LBWinnerDetail> data;
};
// By `dDate` in order of first appearance.
std::vector<WinnerGroup> GroupWinners(const std::vector<LBWinnerDetail>& winners);
// "12 May 24", or on the weekly tab "05 May 24 - 12 May 24".
std::string WinnerGroupHeading(LeaderboardType type, std::string_view date);

// The values a claimed prize shows: the first two above 0 of its options' coins, buddies, gems and cash,
// each with its kind (0 coins, 1 buddies, 2 gems, 3 cash), and how many there are in all.
struct ClaimedValue {
    int kind;
    std::int64_t value;
};
std::pair<std::vector<ClaimedValue>, int> ClaimedValues(const std::vector<RewardItem>& options);
// "05", "2,500", "25,000".
std::string ClaimedValueText(std::int64_t value);

}  // namespace Tarvelo::LeaderboardRules
