/*
 * Keeps one instance across scene loads and derives the server's time from a stored offset.
 */
#include "shell/time/TimeManagement.h"

#include "engine/core/Stage.h"

namespace Tarvelo {

REGISTER_COMPONENT(TimeManagement);

TimeManagement& TimeManagement::Instance() {
    if (!mIntance) mIntance = Service<Stage>().FindLive<TimeManagement>();
    return *mIntance;
}

void TimeManagement::OnCreate() {
    // A second instance destroys its own node; the first stays.
    if (mIntance && mIntance != this) return GetNode().Destroy();
    mIntance = this;
    GetNode().SurviveSceneLoads();
}

DateTime TimeManagement::GetCurrentTime(TimeStandards standard) const {
    return GetDeviceTime() + mTimeDiff +
           (standard == TimeStandards::IST ? kIstOffset : std::chrono::seconds());
}

void TimeManagement::SyncLocalTime(double timeStamp) {
    // A stamp of 12:00:05 at device time 12:00:00 stores +5 s, which later reads add.
    mTimeDiff = FromUnixMilliseconds(timeStamp) - GetDeviceTime();
    mCurrStatus = Status::SYNCED;
}

}  // namespace Tarvelo
