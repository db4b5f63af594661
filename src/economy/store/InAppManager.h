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

    static inline Event<> onValidationFailed;

    bool isIAPInitialize = false;
    // The last purchase that the server refused.
    ValidationFailed validationFailed;
    // A purchase could not be validated, and the player has not been told yet.
    bool validationFailedBool = false;

    // The server's word on a purchase that it had left open.
    void UpdateStatus(const std::string& /*jsonData*/) {}
};

}  // namespace Tarvelo
