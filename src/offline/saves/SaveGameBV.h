// Offers to save a local or team-up game that is being quit.
// PENDING: all of it
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class SaveGameBV final : public Component {};

}  // namespace Tarvelo
