#include "economy/spin/SpinWheelApi.h"

#include "data/profile/PlayerDataHandler.h"

namespace Tarvelo {

REGISTER_COMPONENT(SpinWheelApi);

void SpinWheelApi::SyncData(const std::string& nextSpinDataTime, int upcomingReward, int capingvalue) {
    Profile().dNextSpinWheel = nextSpinDataTime;
    Profile().nSpinValue = upcomingReward;
    Profile().nSpinVideoCap = capingvalue;
    PlayerDataHandler::SavePlayerProfile();
}

}  // namespace Tarvelo
