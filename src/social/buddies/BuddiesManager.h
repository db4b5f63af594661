// The buddy lists, requests and invitations.
// PENDING: all of it
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class BuddiesManager final : public Component {
public:
    bool isBuddiesCalled = false;

    void EmitGetAllBuddiesListGlobal() {}
};

}  // namespace Tarvelo
