// The static game-data document and its typed getters.
// PENDING: all of it
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class GameDataHandler final : public Component {};

}  // namespace Tarvelo
