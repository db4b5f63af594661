/*
 * Adds changes to amounts stored as decimal text and counts, per key, how often each is cleared.
 */
#include "data/prefs/PlayerConstants.h"

#include "data/profile/PlayerDataHandler.h"
#include "engine/base/Strings.h"

namespace Tarvelo {

namespace {

struct Clearings {
    std::map<std::string_view, int> byKey;
};

}  // namespace

int PendingAmount::TimesCleared() const { return PerRun<Clearings>().byKey[key]; }

std::int64_t PendingAmount::Value() const { return ParseNumber<std::int64_t>(Get()).value_or(0); }

void PendingAmount::Set(std::string_view change) const {
    using Limits = std::numeric_limits<std::int64_t>;
    const auto stored = ParseNumber<std::int64_t>(Get());
    const auto added = ParseNumber<std::int64_t>(change);
    // Clear() arrives here as "", so it is counted and the sum below stays 0.
    if (!added) ++PerRun<Clearings>().byKey[key];
    std::int64_t sum = 0;
    // Overflow needs two numbers of one sign, so the sign of the change picks the bound.
    if (stored && added && __builtin_add_overflow(*stored, *added, &sum))
        sum = *added > 0 ? Limits::max() : Limits::min();
    // With a limit of 4000, 3900 plus 200 is stored as 4000, while a negative sum passes
    // unchanged.
    if (isCapped) sum = std::min<std::int64_t>(sum, Profile().nTempChipsLimit);
    Prefs().SetString(key, std::to_string(sum));
}

}  // namespace Tarvelo
