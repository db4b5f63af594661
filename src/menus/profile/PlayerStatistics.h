// The player's own profile and statistics, in both games. It fills itself each time it is shown, so
// nobody needs to mark it for a refresh.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class PlayerStatistics final : public Component {};

}  // namespace Tarvelo
