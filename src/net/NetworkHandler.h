// Builds the base address of the request API.
// PENDING: all of it
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class NetworkHandler final : public Component {};

}  // namespace Tarvelo
