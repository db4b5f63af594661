// What the driver knows of a Snakes and Ladders match; see Driver::MatchState and Driver::Play.
#pragma once

#include "tools/drive/Driver.h"

namespace Tarvelo::SNL {

std::string MatchState();
// The names of the match's own screens, and the shortcut that opens one over a running match.
std::vector<std::string> MatchScreens();
void OpenMatchScreen(std::string_view name);
// A turn's seat is its player's place in the order of turns.
Json Play(Driver& driver, std::optional<int> rolls = {});
// False while the board plays on by itself: the computer's turns, the dice rolling, the tokens moving.
bool AwaitsPerson();

}  // namespace Tarvelo::SNL
