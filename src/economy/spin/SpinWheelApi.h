// The spin wheel's dealings with the server.
// PENDING: the requests, and resetting the wheel's display at the first SyncData of a run
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class SpinWheelApi final : public Component {
public:
    // Stores the wheel's state in the profile.
    void SyncData(const std::string& nextSpinDataTime, int upcomingReward, int capingvalue);
};

}  // namespace Tarvelo
