// What the private set-up screens tell the private waiting room.
#pragma once

#include "engine/core/Services.h"

namespace Tarvelo::PrivateRoom {

struct RunValues {
    // This player asked for the room, rather than joining it by its code.
    bool isMeOwner = false;
};
inline RunValues& Run() { return PerRun<RunValues>(); }

}  // namespace Tarvelo::PrivateRoom
