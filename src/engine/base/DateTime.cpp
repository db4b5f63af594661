/*
 * Converts between dates, text and spans, and reads the system's clock. The formatters share
 * FormatDate, which works on whole seconds and applies no zone; ParseDate likewise keeps the date
 * as written and the zone apart.
 */
#include "engine/base/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>
#include <iomanip>
#include <regex>
#include <sstream>

#include "engine/base/Strings.h"

namespace Tarvelo {

using namespace std::chrono;

TimeSpan FromSeconds(double seconds) {
    // About 7,900 years; in microseconds that is 2.5e17, well within 64 bits. NaN has to be caught
    // first, as clamping lets it through.
    constexpr double kLimit = 2.5e11;
    if (std::isnan(seconds)) return {};
    return round<TimeSpan>(duration<double>(std::clamp(seconds, -kLimit, kLimit)));
}

std::string FormatDate(DateTime time, const char* format) {
    // Rounds down, so half a second before 1970 reads 23:59:59 and the fraction in IsoDateText is
    // never negative.
    const std::time_t stamp = floor<seconds>(time).time_since_epoch().count();
    std::tm parts{};
    gmtime_r(&stamp, &parts);
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::put_time(&parts, format);
    return text.str();
}

std::string GeneralDateText(DateTime time) { return FormatDate(time, "%m/%d/%Y %I:%M:%S %p"); }

std::string IsoDateText(DateTime time) {
    const auto fraction = floor<milliseconds>(time - floor<seconds>(time));
    return fmt::format("{}.{:03}Z", FormatDate(time, "%Y-%m-%dT%H:%M:%S"), fraction.count());
}

std::optional<ParsedDate> ParseDate(std::string_view text) {
    // Groups 1 to 3 are year, month, day; 4 to 6 month, day, year; 7 to 9 the time; 10 the A or P;
    // 11 to 14 the zone.
    static const std::regex kForm(R"((?:(\d{4})-(\d\d)-(\d\d)|(\d\d?)/(\d\d?)/(\d{4})))"
                                  R"((?:[T ](\d\d?):(\d\d)(?::(\d\d(?:\.\d+)?))?(?: ([AP])M)?)"
                                  R"( ?(Z|([+-])(\d\d):?(\d\d))?)?)");
    constexpr std::size_t kLongest = 48;
    const std::string trimmed(Trim(text));
    std::smatch match;
    // The length is tested first, because std::regex can recurse deeply on long input.
    if (trimmed.size() > kLongest || !std::regex_match(trimmed, match, kForm)) return std::nullopt;
    const auto number = [&](int group) { return ParseNumber<int>(match.str(group)).value_or(0); };

    const year_month_day date =
        match[1].matched ? year(number(1)) / number(2) / number(3) : year(number(6)) / number(4) / number(5);
    // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
    const int hour = match[10].matched ? number(7) % 12 + (match[10] == "P" ? 12 : 0) : number(7);
    const double second = ParseNumber<double>(match.str(9)).value_or(0);
    if (!date.ok() || number(7) > 23 || number(8) > 59 || second >= 60) return std::nullopt;

    ParsedDate parsed{sys_days(date) + hours(hour) + minutes(number(8)) + FromSeconds(second)};
    // For "Z" the number groups are unmatched and count as zero, so the zone is present and zero;
    // "-05:30" gives minus 330 minutes.
    if (match[11].matched)
        parsed.zone = (hours(number(13)) + minutes(number(14))) * (match[12] == "-" ? -1 : 1);
    return parsed;
}

DateTime SystemClock::UtcNow() const { return floor<TimeSpan>(system_clock::now()); }

TimeSpan SystemClock::LocalOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    // Seconds ahead of UTC at this moment, daylight saving included.
    return seconds(parts.tm_gmtoff);
}

}  // namespace Tarvelo
