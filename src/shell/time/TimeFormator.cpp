#include "shell/time/TimeFormator.h"

#include "shell/localization/LocalizeMe.h"

namespace Tarvelo {

namespace {

// Days, hours, minutes and seconds.
std::array<std::int64_t, 4> UnitsOf(TimeSpan span) {
    const std::int64_t seconds =
        std::max<std::int64_t>(std::chrono::floor<std::chrono::seconds>(span).count(), 0);
    return {seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60};
}

// The seconds when all are zero.
std::size_t LargestUnit(const std::array<std::int64_t, 4>& units) {
    return std::find_if(units.begin(), units.end() - 1, std::identity()) - units.begin();
}

}  // namespace

// The colon in every language, Hindi too. "Ñ" is no Hindi separator: it is the code point where a legacy
// Hindi font encoding, which put Devanagari signs on Latin code points, kept one. In Unicode text, drawn with
// a Devanagari font, it reads as the Latin letter N with a tilde between the digits.
std::string TimeFormator::FormatedTime(TimeSpan span) {
    const auto [days, hours, minutes, seconds] = UnitsOf(span);
    const std::string clock = fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
    return days > 0 ? fmt::format("{:02}:{}", days, clock) : clock;
}

std::string TimeFormator::FormatedTimeForOffers(TimeSpan span) {
    const auto units = UnitsOf(span);
    std::string text;
    for (std::size_t unit = LargestUnit(units); unit < units.size(); ++unit) {
        text += fmt::format("{}{:02}{}", text.empty() ? "" : ":", units[unit], "dhms"[unit]);
    }
    return text;
}

std::string TimeFormator::GetFormatedCurrentDate() {
    return FormatDate(Service<Clock>().LocalNow(), "%a, %d %b %Y");
}
std::string TimeFormator::GetFormatedCurrentTime() {
    return FormatDate(Service<Clock>().LocalNow(), "%H:%M:%S");
}

void TimerConstant::GetUTCTimeDiff(std::string_view date, Node& label) {
    constexpr std::array kUnitTerms{Locale::Days_Ago, Locale::Hours_Ago, Locale::Minutes_Ago,
                                    Locale::Seconds_Ago};
    const std::optional<ParsedDate> parsed = ParseDate(date);
    if (!parsed) return Log::Warning("<color=red> time could not be parsed </color>");

    const Clock& clock = Service<Clock>();
    const auto units = UnitsOf(std::chrono::abs(parsed->Utc(clock.LocalOffset()) - clock.UtcNow()));
    const std::size_t unit = LargestUnit(units);
    SetTerm(label, Locale::_d1_d23, {std::to_string(units[unit]), Term(kUnitTerms[unit])});
}

}  // namespace Tarvelo
