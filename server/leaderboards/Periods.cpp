/*
 * Turns a UTC moment into the name of the India-time period that holds it, and converts periods to
 * and from their keys.
 */
#include "server/leaderboards/Periods.h"

namespace Tarvelo::StandIn {

using namespace std::chrono;

std::optional<Period> PeriodNamed(std::string_view name) {
    if (name == "daily") return Period::Daily;
    if (name == "weekly") return Period::Weekly;
    if (name == "monthly") return Period::Monthly;
    if (name == "alltime") return Period::AllTime;
    return std::nullopt;
}

const char* KeyOf(Period period) {
    // Indexed by the enum's value, so the order must follow Period's.
    constexpr const char* kKeys[] = {"daily", "weekly", "monthly", "alltime"};
    return kKeys[static_cast<int>(period)];
}

std::string OpenPeriod(Period period, DateTime utc) {
    // Shifted before flooring: 20:00 UTC is already 01:30 of the next day in India.
    const sys_days day = floor<days>(utc + kIndiaOffset);
    switch (period) {
        case Period::Daily: return FormatDate(day, "%Y-%m-%d");
        case Period::Weekly: {
            const unsigned weekday = year_month_weekday(day).weekday().c_encoding();  // Sunday 0
            // Saturday (6) adds 1 day; Sunday (0) adds 7, since the week before closed as that day
            // began.
            return FormatDate(day + days(7 - weekday), "%Y-%m-%d");
        }
        case Period::Monthly: {
            const year_month_day date(day);
            return FormatDate(sys_days(date.year() / date.month() / last), "%Y-%m-%d");
        }
        case Period::AllTime: break;
    }
    return "all";
}

}  // namespace Tarvelo::StandIn
