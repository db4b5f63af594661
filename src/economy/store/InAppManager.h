// The store catalogue and the purchase calls.
// PENDING: all of it
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class InAppManager final : public Component {
public:
    struct ValidationFailed {
        // A number in text form.
        std::string status;
    };

    bool isIAPInitialize = false;
    // The last purchase that the server refused.
    ValidationFailed validationFailed;
};

}  // namespace Tarvelo
