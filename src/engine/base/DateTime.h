// Dates and spans. A DateTime is a reading of some clock and carries no zone: whoever holds one knows
// whether it is UTC, local time or the server's zone.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Tarvelo {

using TimeSpan = std::chrono::microseconds;
using DateTime = std::chrono::sys_time<TimeSpan>;

// Clamped to some thousand years either way, so that sums of spans and dates cannot overflow.
TimeSpan FromSeconds(double seconds);
inline double TotalSeconds(TimeSpan span) { return std::chrono::duration<double>(span).count(); }
inline DateTime FromUnixMilliseconds(double stamp) { return DateTime(FromSeconds(stamp / 1000)); }
inline std::int64_t ToUnixMilliseconds(DateTime time) {
    return std::chrono::floor<std::chrono::milliseconds>(time.time_since_epoch()).count();
}
// Midnight of the same day.
inline DateTime DateOf(DateTime time) { return std::chrono::floor<std::chrono::days>(time); }

// `format` as for strftime, with English names.
std::string FormatDate(DateTime time, const char* format);
// "12/18/2026 03:04:05 PM": the form in which dates are stored.
std::string GeneralDateText(DateTime time);
// "2026-12-18T15:04:05.000Z", for a UTC time.
std::string IsoDateText(DateTime time);

struct ParsedDate {
    DateTime asWritten;
    std::optional<TimeSpan> zone;  // Ahead of UTC; absent when the text names none.

    // A text without a zone is taken to be in `assumedZone`.
    DateTime Utc(TimeSpan assumedZone = {}) const { return asWritten - zone.value_or(assumedZone); }
};

// Reads both forms above; time of day, fraction and zone may be missing, and 'T' may be a blank.
std::optional<ParsedDate> ParseDate(std::string_view text);

// The source of calendar time. The game's own is the system's; tests and the driver use a virtual one.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime UtcNow() const = 0;
    // How far the device's zone is ahead of UTC.
    virtual TimeSpan LocalOffset() const = 0;
    DateTime LocalNow() const { return UtcNow() + LocalOffset(); }
};

class SystemClock final : public Clock {
public:
    DateTime UtcNow() const override;
    TimeSpan LocalOffset() const override;
};

class VirtualClock final : public Clock {
public:
    explicit VirtualClock(DateTime start, TimeSpan localOffset = {}) : now(start), offset(localOffset) {}
    DateTime UtcNow() const override { return now; }
    TimeSpan LocalOffset() const override { return offset; }
    void Advance(TimeSpan span) { now += span; }

private:
    DateTime now;
    TimeSpan offset;
};

}  // namespace Tarvelo
