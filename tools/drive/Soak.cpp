/*
 * Adds up the results of matches by kind and lays them out as one plain text. Of finds or creates
 * the entry of a kind and Count adds one match to it; faults, boards, disturbances and checks are
 * not touched by Count and have to be put into the entry's fields directly. Totals are worked out
 * from the entries at each call, so a table can be made after any match.
 */
#include "tools/drive/Soak.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

namespace Tarvelo::Soak {

void Figures::Count(long long matchTurns, double matchSeconds,
                    std::chrono::steady_clock::time_point wallStart) {
    ++matches;
    turns += matchTurns;
    // The longest match, not a sum: matches of 80, 120 and 95 turns leave 120 here and 295 in
    // turns.
    mostTurns = std::max(mostTurns, matchTurns);
    gameSeconds += matchSeconds;
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
}

// New kinds go to the end, so the table lists them in order of first use. The returned reference
// holds only until another kind is added, since the vector may then move its entries.
Figures& Report::Of(const std::string& kind) {
    const auto found = std::ranges::find(kinds, kind, &std::pair<std::string, Figures>::first);
    return found != kinds.end() ? found->second : kinds.emplace_back(kind, Figures{}).second;
}

int Report::Matches() const {
    return std::accumulate(kinds.begin(), kinds.end(), 0,
                           [](int sum, const auto& kind) { return sum + kind.second.matches; });
}

int Report::Faults() const {
    return std::accumulate(kinds.begin(), kinds.end(), 0, [](int sum, const auto& kind) {
        return sum + static_cast<int>(kind.second.faults.size());
    });
}

std::string Report::Table() const {
    std::size_t width = 40;
    for (const auto& entry : kinds) width = std::max(width, entry.first.size());
    std::string table = fmt::format("{:<{}} {:>8} {:>10} {:>6} {:>11} {:>10} {:>7}\n", "kind", width,
                                    "matches", "turns", "most", "game time", "wall time", "faults");
    Figures all;
    for (const auto& [kind, figures] : kinds) {
        // The "s" takes a column of its own, so widths 10 and 9 line up under headings of 11 and
        // 10.
        table += fmt::format("{:<{}} {:>8} {:>10} {:>6} {:>10.0f}s {:>9.1f}s {:>7}\n", kind, width,
                             figures.matches, figures.turns, figures.mostTurns, figures.gameSeconds,
                             figures.wallSeconds, figures.faults.size());
        all.matches += figures.matches;
        all.turns += figures.turns;
        all.mostTurns = std::max(all.mostTurns, figures.mostTurns);
        all.gameSeconds += figures.gameSeconds;
        all.wallSeconds += figures.wallSeconds;
    }
    // The faults of the sum are never filled, so the last column comes from Faults().
    table += fmt::format("{:<{}} {:>8} {:>10} {:>6} {:>10.0f}s {:>9.1f}s {:>7}\n", "all", width, all.matches,
                         all.turns, all.mostTurns, all.gameSeconds, all.wallSeconds, Faults());
    const auto counts = [&](const char* what, const std::string& kind,
                            const std::map<std::string, int>& byName) {
        // Without this, a kind that recorded nothing would leave a bare heading.
        if (byName.empty()) return;
        table += fmt::format("{} of {}:", what, kind);
        for (const auto& [name, count] : byName) table += fmt::format(" {} x{}", name, count);
        table += '\n';
    };
    for (const auto& [kind, figures] : kinds) {
        counts("boards", kind, figures.boards);
        counts("faults made", kind, figures.disturbances);
        counts("checks passed", kind, figures.checks);
    }
    for (const auto& [kind, figures] : kinds) {
        for (const std::string& fault : figures.faults) table += fmt::format("FAULT {}: {}\n", kind, fault);
    }
    return table;
}

}  // namespace Tarvelo::Soak
