// The application-wide reactions to the server's pushes.
// PENDING: all of it
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class UiSocketHandler final : public Component {};

}  // namespace Tarvelo
