// What the driver knows of a Snakes and Ladders match; see Driver::MatchState and Driver::Play.
#pragma once

#include "tools/drive/Driver.h"

namespace Tarvelo::SNL {

std::string MatchState();
// The names of the match's own screens, and the shortcut that opens one over a running match.
std::vector<std::string> MatchScreens();
void OpenMatchScreen(std::string_view name);
// A turn's seat is its player's place in the order of turns. Until a result screen shows, or until `turns`
// rolls have been made. Throws when the match stops short.
Json Play(Driver& driver, std::size_t turns = SIZE_MAX);

}  // namespace Tarvelo::SNL
