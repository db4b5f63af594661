// How often each account may do one thing in a minute, so that no client floods the others or the disk. It is
// kept in memory: a restart forgives, which no client can bring about.
#pragma once

#include <string>
#include <unordered_map>
#include <utility>

#include "engine/base/DateTime.h"
#include "server/core/Payloads.h"

namespace Tarvelo::StandIn {

class Quota {
public:
    Quota(const Clock& clock, int perMinute) : clock(clock), perMinute(perMinute) {}

    // Counts one more for `accountId`, or throws a Refusal with 429 once its minute has had them all.
    void Take(const std::string& accountId) {
        const std::int64_t minute = ToUnixMilliseconds(clock.UtcNow()) / kMinute;
        // What is kept stays within the accounts active in the minute.
        if (std::exchange(lastPruned, minute) != minute)
            std::erase_if(windows, [&](const auto& entry) { return entry.second.minute != minute; });
        Window& window = windows[accountId];
        if (window.minute != minute) window = {minute, 0};
        if (window.count >= perMinute) throw Refusal("too many in a minute", Status::kTooMany);
        ++window.count;
    }

private:
    static constexpr std::int64_t kMinute = 60'000;

    struct Window {
        std::int64_t minute = 0;
        int count = 0;
    };

    const Clock& clock;
    int perMinute;
    std::int64_t lastPruned = 0;
    std::unordered_map<std::string, Window> windows;
};

}  // namespace Tarvelo::StandIn
