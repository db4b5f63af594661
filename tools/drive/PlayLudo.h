// What the driver knows of a Ludo match; see Driver::MatchState and Driver::Play.
#pragma once

#include "ludo/match/InGameController.h"
#include "tools/drive/Driver.h"

namespace Tarvelo::Ludo {

std::string MatchState();
// The names of the match's own screens, and the shortcut that opens one over a running match.
std::vector<std::string> MatchScreens();
void OpenMatchScreen(std::string_view name);
Json Play(Driver& driver, std::uint64_t seed, std::optional<int> rolls = {});
// False while the board plays on by itself: the computer's turns, the dice rolling, the pawns moving.
bool AwaitsPerson();

// For tests and benchmarks, which go past the set-up screens. Seat i has colour i and its default player.
APIInGameData DescribeMatch(GameMode mode, int players);
InGameController& StartMatch(const APIInGameData& match);
InGameController& Match();

}  // namespace Tarvelo::Ludo
