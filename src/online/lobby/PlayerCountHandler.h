// Keeps the counts of players online, which come with every user-data reply, and works out the figures
// that the menus and lobbies show. Lives among the managers, so that no reply passes unread.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Tarvelo {

struct OnlinePlayerCount;
struct OnlinePlayerCountContainer;

// The figures shown, from the server's counts. The offline ones are made up around them, afresh each call.
namespace PlayerCountCalculator {
int getLudoVsCompCount(const OnlinePlayerCount& counts);
int getLudoLMPCount(const OnlinePlayerCount& counts);
int getSnLVsCompCount(const OnlinePlayerCount& counts);
int getSnLLMPCount(const OnlinePlayerCount& counts);
// The sums over the public lobbies.
int getOMPClassicPlayerCount(const OnlinePlayerCount& counts);
int getOMPPopularPlayerCount(const OnlinePlayerCount& counts);
}  // namespace PlayerCountCalculator

// The keys of the per-lobby counts: a prefix and the lobby's id.
inline constexpr const char* kClassicLobbyKey = "LUDO_lobby_";
inline constexpr const char* kPopularLobbyKey = "LUDO_UNDO_lobby_";
inline constexpr const char* kSnakesLobbyKey = "SNL_lobby_";

// The first pass over a reply: its record, with the per-lobby counts and the shown figures filled in.
// A reply that is no JSON object gives nothing.
std::optional<OnlinePlayerCountContainer> ReadPlayerCounts(std::string_view reply);
// The second pass, by the static game data's switch: 1 swaps the two kinds of Ludo table, 0 multiplies
// both by `multiplier`; any other value changes nothing.
void ApplyCountSettings(OnlinePlayerCount& counts, const Json& reply, int switchC2P, int multiplier);

class PlayerCountHandler final : public Component {
public:
    // GamePlayPrefs::GetOnlinePlayerCount has new counts.
    static inline Event<> playerCountSetEvent;

    void OnGeneralCountsCallBack(const std::string& response);

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine SetPlayerCount(std::string response);
};

}  // namespace Tarvelo
