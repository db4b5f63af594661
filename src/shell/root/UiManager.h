// The root of the Ludo scene's screens.
// PENDING: ShowTutorial
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class UiManager final : public Component {};

}  // namespace Tarvelo
