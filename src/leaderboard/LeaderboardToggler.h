// Opens and closes the leaderboards.
// PENDING: all of it
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class LeaderboardToggler final : public Component {};

}  // namespace Tarvelo
