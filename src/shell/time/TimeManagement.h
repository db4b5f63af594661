// The server's clock: the device's, corrected by the time stamps that come with ordinary traffic.
#pragma once

#include "engine/base/DateTime.h"
#include "engine/core/Component.h"

namespace Tarvelo {

enum class TimeStandards { UTC, IST };

class TimeManagement final : public Component {
public:
    enum class Status { SYNCED, WAITING_FOR_TIME_STAMP };
    // Indian Standard Time, in which the server states turn deadlines and closes its days.
    static constexpr std::chrono::seconds kIstOffset{19800};

    static TimeManagement& Instance();

    Status mCurrStatus = Status::WAITING_FOR_TIME_STAMP;

    // Uncorrected until the first stamp has come.
    DateTime GetCurrentTime(TimeStandards standard) const;
    DateTime GetDeviceTime() const { return Service<Clock>().UtcNow(); }
    // Milliseconds since 1970, UTC. The latest stamp holds.
    void SyncLocalTime(double timeStamp);

private:
    void OnCreate() override;

    TimeSpan mTimeDiff{};
    static inline Handle<TimeManagement> mIntance;
};

}  // namespace Tarvelo
