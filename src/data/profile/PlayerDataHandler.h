// The one profile of the run. Change it in place, then call SavePlayerProfile.
#pragma once

#include "data/profile/PlayerData.h"
#include "engine/core/Services.h"

namespace Tarvelo {

inline PlayerData& Profile() { return PerRun<PlayerData>(); }

namespace PlayerDataHandler {

struct RunValues {
    // 0: an exchange with the server is due; 1: it has succeeded; 2: one is needed before the next room.
    int is4in1AlreadyCalled = 0;
};
inline RunValues& Run() { return PerRun<RunValues>(); }

// From the stored text; a malformed one leaves the defaults.
void RestorePlayerProfile();
void SavePlayerProfile();

// PENDING: the user-data exchange with the server
inline void CallUserData(int /*delayMilliseconds*/) {}

}  // namespace PlayerDataHandler

}  // namespace Tarvelo
