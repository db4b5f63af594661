// What a message from the server may find the player busy with, in either game.
#pragma once

#include <optional>

#include "data/local/MatchRecords.h"

namespace Tarvelo {

// Nothing unless the current screen is a match, its popups and results included.
std::optional<GameMode> RunningMatchMode();

}  // namespace Tarvelo
