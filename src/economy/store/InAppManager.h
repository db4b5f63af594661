// The store catalogue and the purchase calls.
// PENDING: all of it
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class InAppManager final : public Component {
public:
    bool isIAPInitialize = false;
};

}  // namespace Tarvelo
