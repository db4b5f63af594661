/*
 * Counts wrong codes per account and per address, and locks out a key that reaches its limit.
 * Allows only reads and NoteWrong writes, so the caller asks first and reports a failed lookup
 * afterwards. One locked record, of either kind, is enough to refuse.
 */
#include "server/rooms/GuessLimit.h"

#include <algorithm>

namespace Tarvelo::StandIn {
namespace {

constexpr std::chrono::minutes kFirstWait{1};
constexpr std::chrono::hours kLongestWait{1};
constexpr std::chrono::hours kForgottenAfter{24};

}  // namespace

// Lockout 1 gives 1 minute, 2 gives 2 and 6 gives 32; the seventh would give 64 and is cut to 60.
std::chrono::seconds LockoutWait(int lockouts) {
    // Past the sixth doubling the wait is the longest anyway, and a shift that far would overflow.
    const int doublings = std::clamp(lockouts - 1, 0, 6);
    return std::min<std::chrono::seconds>(kFirstWait * (1 << doublings), kLongestWait);
}

bool GuessLimit::Allows(const std::string& accountId, const std::string& address) const {
    const DateTime now = clock.UtcNow();
    const auto isLocked = [&](const std::map<std::string, Record>& records, const std::string& key) {
        const auto found = records.find(key);
        return found != records.end() && now < found->second.lockedUntil;
    };
    return !isLocked(byAccount, accountId) && (address.empty() || !isLocked(byAddress, address));
}

void GuessLimit::NoteWrong(const std::string& accountId, const std::string& address) {
    Note(byAccount[accountId], kWrongPerAccount);
    if (!address.empty()) Note(byAddress[address], kWrongPerAddress);
}

void GuessLimit::Note(Record& record, int limit) {
    const DateTime now = clock.UtcNow();
    record.lastWrong = now;
    if (++record.wrong < limit) return;
    // Only the count starts over. The number of lockouts stays, so the next full count brings a
    // longer wait, up to the longest.
    record.wrong = 0;
    record.lockedUntil = now + LockoutWait(++record.lockouts);
}

void GuessLimit::Prune() {
    const DateTime now = clock.UtcNow();
    const auto isForgotten = [&](const auto& entry) {
        return now >= entry.second.lockedUntil && now - entry.second.lastWrong >= kForgottenAfter;
    };
    std::erase_if(byAccount, isForgotten);
    std::erase_if(byAddress, isForgotten);
}

}  // namespace Tarvelo::StandIn
