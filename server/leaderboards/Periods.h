// The leaderboards' periods. Daily, weekly and monthly boards close at 00:00 India time (UTC+5:30): every
// day, on Sundays, and on the first of a month. A period is named by a date in India time: its day, the
// Sunday on which its week closes, the last day of its month; the all-time board by "all".
#pragma once

#include <string>

#include "engine/base/DateTime.h"

namespace Tarvelo::StandIn {

enum class Period { Daily, Weekly, Monthly, AllTime };
inline constexpr Period kClosingPeriods[] = {Period::Daily, Period::Weekly, Period::Monthly};

inline constexpr TimeSpan kIndiaOffset = std::chrono::minutes(330);

// "daily", "weekly", "monthly", "alltime"; nothing for any other text.
std::optional<Period> PeriodNamed(std::string_view name);
const char* KeyOf(Period period);  // "daily" ... as in the prize tables

// The name of the period that is open at `utc`, as "yyyy-MM-dd".
std::string OpenPeriod(Period period, DateTime utc);

}  // namespace Tarvelo::StandIn
