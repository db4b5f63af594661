/*
 * Computes what the leaderboards show and ask for, from values passed in, without keeping state of
 * its own. Callers supply the current time, in India time for the reset countdown and in UTC for
 * the winner requests. For the winner history, WinnerRequestDate decides whether to ask and with
 * which date, MergeWinners puts the reply in front of what is stored, up to a limit such as
 * WinnerLimit gives, and GroupWinners and WinnerGroupHeading prepare the result for display.
 * Unreadable numbers and dates fall back to fixed values instead of failing.
 */
#include "leaderboard/LeaderboardRules.h"

#include <cmath>

#include "engine/base/Strings.h"
#include "engine/core/Unicode.h"
#include "shell/time/TimeFormator.h"

namespace Tarvelo {

const char* Leaderboard::RequestName(LeaderboardType type) {
    constexpr const char* kNames[] = {"daily", "weekly", "monthly", "alltime"};
    return kNames[IndexOf(type)];
}

namespace LeaderboardRules {
namespace {

using namespace std::chrono;

constexpr int kFewestRows = 10;
constexpr int kMostRowsPerPage = 15;
constexpr long long kTenMillion = 10'000'000;

// Stands in for a missing or unreadable date. It lies before any present time, so a history
// without a date counts as out of date and gets requested.
DateTime Earliest() { return sys_days(year(1) / January / 1); }

DateTime DateOrEarliest(const std::optional<std::string>& text) {
    const std::optional<ParsedDate> parsed = text ? ParseDate(*text) : std::nullopt;
    return parsed ? parsed->asWritten : Earliest();
}

// Counts from Sunday as 0 to Saturday as 6, so 7 minus this is the number of days to the next
// Sunday, and a full 7 on a Sunday.
unsigned WeekdayOf(DateTime time) { return weekday(floor<days>(time)).c_encoding(); }

std::string TitleCase(std::string_view text) {
    std::u32string letters = DecodeUtf8(text);
    std::size_t start = 0;
    while (start < letters.size()) {
        std::size_t end = start;
        while (end < letters.size() && letters[end] != U' ') ++end;
        const auto word = std::u32string_view(letters).substr(start, end - start);
        // A character without a separate upper case equals its own ToUpper, so "123" and "USA"
        // both count as capitals and stay as they are, while "mcDonald" becomes "Mcdonald". The
        // empty word between two spaces passes too and is skipped.
        const bool isCapitals =
            std::ranges::all_of(word, [](char32_t c) { return Unicode::ToUpper(c) == c; });
        if (!isCapitals) {
            for (std::size_t i = start; i < end; ++i) {
                letters[i] = i == start ? Unicode::ToUpper(letters[i]) : Unicode::ToLower(letters[i]);
            }
        }
        start = end + 1;
    }
    return EncodeUtf8(letters);
}

}  // namespace

int RowsPerPage(float listHeight, float rowHeight) {
    // The division is cut to whole rows: 700 / 60 gives 11. A row height of zero or less gives 0,
    // which the clamp raises to 10.
    const int rows = rowHeight > 0 ? static_cast<int>(listHeight / rowHeight) : 0;
    return std::clamp(rows, kFewestRows, kMostRowsPerPage);
}

std::string RankText(std::string_view rank) {
    const std::optional<long long> number = ParseNumber<long long>(Trim(rank));
    if (!number || *number < 1) return "-";
    // Exactly 10000000 is still shown as received; 10000001 becomes "10M+". The parsed number only
    // decides, and the original text is returned.
    return *number > kTenMillion ? "10M+" : std::string(rank);
}

std::string ScoreText(std::string_view score) {
    const std::optional<double> number = ParseNumber<double>(Trim(score));
    return number && *number > 0 ? std::string(score) : "-";
}

std::string UsernameTruncate(std::string_view name, int length) {
    if (name.empty()) return "";
    // A name of 17 units stays whole, while one of 18 becomes 15 plus "...", again 18. Lengths are
    // UTF-16 units, not bytes, and `length` must be at least 3. The cut comes before the capitals
    // check, so only the part still shown decides that.
    const std::string shown =
        Utf16Length(name) >= length ? Utf16Prefix(name, length - 3) + "..." : std::string(name);
    return TitleCase(shown);
}

std::vector<LeaderboardData> RowsOfReply(const std::vector<LeaderboardData>& reply, int lastIndex,
                                         int maxIndex, int held) {
    std::vector<LeaderboardData> rows;
    const auto keep = [&](LeaderboardData row, int rank) {
        // Rows already held use up the room: with 4 held, at most 6 more are kept and the rest are
        // dropped.
        if (held + std::ssize(rows) >= kMostRows) return;
        row.Rank = rank;
        rows.push_back(std::move(row));
    };
    // A reply that reaches maxIndex is read as the board from its top, and the slice from
    // lastIndex is taken: 10 to 20 yields ranks 11 to 20. A shorter reply is read as the page
    // alone, numbered on from lastIndex. There a nameless row is left out but still uses up its
    // rank, so the row after it keeps its position.
    if (maxIndex <= std::ssize(reply)) {
        for (int k = std::max(0, lastIndex); k < maxIndex; ++k) keep(reply[k], k + 1);
    } else {
        for (int i = 0; i < std::ssize(reply); ++i) {
            if (!reply[i].sName.empty()) keep(reply[i], lastIndex + i + 1);
        }
    }
    return rows;
}

TimeSpan TimeToReset(LeaderboardType type, DateTime indiaNow) {
    const DateTime midnight = floor<days>(indiaNow);
    DateTime reset;
    switch (type) {
        case LeaderboardType::Daily: reset = midnight + days(1); break;
        // Weeks reset as Sunday begins: from Wednesday that is 4 days after this midnight, and on
        // a Sunday 7, not 0.
        case LeaderboardType::Weekly: reset = midnight + days(7 - WeekdayOf(indiaNow)); break;
        case LeaderboardType::Monthly: {
            const year_month_day date(floor<days>(indiaNow));
            // Adding a month to a year and month carries over the year end, so December leads to 1
            // January of the next year.
            reset = sys_days((date.year() / date.month() + months(1)) / 1);
            break;
        }
        case LeaderboardType::AllTime: return TimeSpan::zero();
    }
    return reset - indiaNow;
}

std::string CountdownText(LeaderboardType type, TimeSpan left, std::string_view prefix) {
    if (type == LeaderboardType::AllTime) return "";
    return fmt::format("{}{}", prefix, TimeFormator::FormatedTimeForOffers(left));
}

std::optional<std::string> WinnerRequestDate(LeaderboardType type, const std::optional<std::string>& stored,
                                             DateTime utcNow) {
    const DateTime date = DateOrEarliest(stored);
    const auto asked = [](DateTime time) {
        const year_month_day day(floor<days>(time));
        return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(day.year()),
                           static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
    };
    switch (type) {
        case LeaderboardType::Daily:
            // Only the calendar days are compared, so a history dated today asks for nothing until
            // the UTC day changes.
            if (floor<days>(date) < floor<days>(utcNow)) return asked(date);
            break;
        case LeaderboardType::Weekly: {
            // Wednesday 15 May 2024 moves on to Sunday 19 May, and nothing is asked before that
            // moment has passed. Without a stored date the request carries 0001-01-07.
            const DateTime weekEnd = date + days(7 - WeekdayOf(date));
            if (weekEnd < utcNow) return asked(weekEnd);
            break;
        }
        case LeaderboardType::Monthly: {
            const year_month_day day(floor<days>(date));
            // The last day of the stored month, with the stored time of day kept: 10 May at 08:00
            // gives 31 May at 08:00.
            const DateTime monthEnd = sys_days(day.year() / day.month() / last) + (date - floor<days>(date));
            if (monthEnd < utcNow) return asked(monthEnd);
            break;
        }
        case LeaderboardType::AllTime: break;
    }
    return std::nullopt;
}

void MergeWinners(LBWinnerListData& history, const LBWinnerListData& reply, int limit) {
    // A reply without a date leaves the stored one, while a reply with a date but no winners still
    // moves it on.
    if (reply.date) history.date = reply.date;
    std::vector<LBWinnerDetail> merged;
    for (const LBWinnerDetail& winner : reply.data) {
        const bool isKnown = std::ranges::any_of(history.data, [&](const LBWinnerDetail& old) {
            return old._id == winner._id && old.dDate == winner.dDate;
        });
        if (!isKnown) merged.push_back(winner);
    }
    merged.insert(merged.end(), history.data.begin(), history.data.end());
    // New winners stand in front, so the cut drops entries from the old end. With a limit of 6, 3
    // new and 5 old entries lose the last 2; a limit of 0 empties the list.
    if (std::ssize(merged) > limit) merged.resize(std::max(0, limit));
    history.data = std::move(merged);
}

int WinnerLimit(LeaderboardType type) {
    // Indexed by LeaderboardType, so the order must match the enum. All time keeps no history.
    constexpr int kLimits[] = {90, 24, 6, 0};
    return kLimits[Leaderboard::IndexOf(type)];
}

std::vector<WinnerGroup> GroupWinners(const std::vector<LBWinnerDetail>& winners) {
    std::vector<WinnerGroup> groups;
    for (const LBWinnerDetail& winner : winners) {
        auto group = std::ranges::find(groups, winner.dDate, &WinnerGroup::date);
        // Inserting can move the vector's storage, so the iterator is taken anew from insert.
        // Winners of one date need not be adjacent to share a group.
        if (group == groups.end()) group = groups.insert(groups.end(), {winner.dDate, {}});
        group->data.push_back(winner);
    }
    return groups;
}

std::string WinnerGroupHeading(LeaderboardType type, std::string_view date) {
    const DateTime day = DateOrEarliest(std::string(date));
    std::string shown = FormatDate(day, "%d %b %y");
    if (type != LeaderboardType::Weekly) return shown;
    return FormatDate(day - days(7), "%d %b %y") + " - " + shown;
}

std::pair<std::vector<ClaimedValue>, int> ClaimedValues(const std::vector<RewardItem>& options) {
    std::vector<ClaimedValue> shown;
    int count = 0;
    for (const RewardItem& option : options) {
        // The order sets the kind numbers: buddies are 1 and gems 2, the reverse of ItemsOf, so
        // the two numberings cannot be mixed. Cash that does not parse as a 16-bit whole number
        // counts as 0.
        const std::int64_t values[] = {
            option.chips, option.buddies, option.gems,
            ParseNumber<std::int16_t>(option.cash.empty() ? "0" : option.cash).value_or(0)};
        for (int kind = 0; kind < 4; ++kind) {
            if (values[kind] <= 0) continue;
            // Counting goes on after two values are shown. Options of 500 chips with 3 gems, then
            // 200 chips, show 500 and 3 with a count of 3.
            ++count;
            if (shown.size() < 2) shown.push_back({kind, values[kind]});
        }
    }
    return {shown, count};
}

std::string ClaimedValueText(std::int64_t value) { return FormatAmount(value); }

std::vector<std::pair<int, std::string>> ItemsOf(const RewardItem& option) {
    std::vector<std::pair<int, std::string>> items;
    if (option.chips > 0) items.emplace_back(0, std::to_string(option.chips));
    if (option.gems > 0) items.emplace_back(1, std::to_string(option.gems));
    if (option.buddies > 0) items.emplace_back(2, std::to_string(option.buddies));
    // Cash is tested as text, so "0" is listed too, unlike a zero amount of the other kinds.
    if (!option.cash.empty()) items.emplace_back(3, option.cash);
    return items;
}

}  // namespace LeaderboardRules
}  // namespace Tarvelo
