// The look of the main menus' spin-wheel button.
// PENDING: waiting for the server, a free spin ready, and the countdown
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class SpinWheelModule final : public Component {};

}  // namespace Tarvelo
