// What the create and join tabs of a private room do alike in both games: the tabs, the stake shown, the
// players counted in private rooms, and the check of a typed room code.
#pragma once

#include <optional>
#include <string_view>

namespace Tarvelo {

class Node;
struct LobbyData;

namespace PrivateLobbyPanel {

// Shows the create tab or the join tab of `panel`, with the other tab's button off.
void ShowTab(Node& panel, bool isCreate);
void ShowStake(Node& panel, const LobbyData& lobby);
// The count's text is made with the create tab, so the players are written once it exists.
bool HasPlayerCount(Node& panel);
void ShowPlayerCount(Node& panel, int players);
// The toast of a code that is not sent: none typed, or too short. Ludo's codes also begin with the digit
// zero, which Snakes and Ladders leaves to the server.
std::optional<int> CodeRefusal(std::string_view code, bool mustStartWithZero);

}  // namespace PrivateLobbyPanel

}  // namespace Tarvelo
