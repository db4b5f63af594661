// Facebook profile pictures and the Facebook login.
// PENDING: all of it
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class FacebookHandler final : public Component {};

}  // namespace Tarvelo
