// The store of buddy slots.
// PENDING: the screen
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class BuddiesStoreScreen : public Component {
protected:
    // The back button and the back key.
    virtual void OnClickBack() {}
};

}  // namespace Tarvelo
