// What the private set-up screens tell the private waiting room.
#pragma once

#include "engine/core/Services.h"

namespace Tarvelo::PrivateRoom {

struct RunValues {
    // This player asked for the room, rather than joining it by its code.
    bool isMeOwner = false;
    // A private lobby's request has gone out and its answer has not come.
    bool isAwaitingRoom = false;
    // A private room was left before its answer came, so the room that the answer grants is not wanted.
    bool isLeftUnanswered = false;
};
inline RunValues& Run() { return PerRun<RunValues>(); }

}  // namespace Tarvelo::PrivateRoom
