// The curves of the match and waiting-room animations.
// PENDING: the curves
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class AnimCurves final : public Component {};

}  // namespace Tarvelo
