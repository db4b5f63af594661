/*
 * Loads both lobby tables together on first use and holds them for the run, and works out which
 * rows a stepper offers, starts on and can step to. The choice functions keep no state.
 */
#include "online/lobby/LobbyData.h"

#include "engine/base/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Services.h"

namespace Tarvelo {

namespace {

LobbyValuesList Load(const char* name) {
    const std::optional<std::string> text = Resources::Text(name);
    std::optional<LobbyValuesList> table = text ? FromJson<LobbyValuesList>(*text) : std::nullopt;
    if (!table) Log::Error("<b>(*_*)</b> Failed to load text asset {}", name);
    return table.value_or(LobbyValuesList{});
}

struct LoadedLobbies {
    LobbyValuesList ludo = Load(kLudoLobbiesFile);
    LobbyValuesList snakes = Load(kSnakesLobbiesFile);
};

}  // namespace

const LobbyValuesList& LudoLobbies() { return PerRun<LoadedLobbies>().ludo; }
const LobbyValuesList& SnakesLobbies() { return PerRun<LoadedLobbies>().snakes; }

namespace LobbyChoice {

int OfferedCount(int configured, int largest, int rows) {
    return configured >= 1 && configured <= largest ? std::min(configured, rows) : rows;
}

int Escalated(const std::vector<LobbyData>& lobbies, int offered, std::int64_t coins) {
    int chosen = 0;
    const int count = std::min(offered, static_cast<int>(lobbies.size()));
    for (int i = 0; i < count; ++i) {
        // The sign is tested before the cast, since a negative balance would turn into a huge
        // unsigned one. The loop doesn't stop at a match: entries 100, 500, 300 with 400 coins
        // give index 2.
        if (coins > 0 && lobbies[i].entryAmount < static_cast<std::uint64_t>(coins)) chosen = i;
    }
    return chosen;
}

// With three offered, index 0 shows only plus, 1 shows both and 2 only minus.
Buttons ButtonsAt(int index, int offered) {
    if (offered < 2) return {};
    return {.minus = index != 0, .plus = index + 1 != offered};
}

int Bounded(int index, int offered) { return index >= 0 && index < offered ? index : 0; }

}  // namespace LobbyChoice

}  // namespace Tarvelo
