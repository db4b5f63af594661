// Countdowns that tick once a second and keep their end under the key ID + "_endtime", so that they can
// be resumed after a restart. Deactivating the node stops the ticking, but leaves the flag and the key.
#pragma once

#include "engine/base/DateTime.h"
#include "engine/core/Component.h"

namespace Tarvelo {

class CountdownTimer : public Component {
public:
    // Replaces a running countdown. With a duration of 0 or less, the callback runs inside this call.
    // The callback may start the timer again.
    void StartTimer(double seconds, Callback<> callback, const std::string& id);
    // False when no end is stored under that id. An end that has passed finishes inside this call.
    bool ResumeTimer(const std::string& id, Callback<> callback);
    void DeleteTimer();

    bool GetIsTimerRunning() const { return mIsRunning; }
    // As of the last tick.
    TimeSpan GetRemainingTime() const { return mCurrTimeSpan; }

protected:
    virtual DateTime Now() const = 0;
    virtual void OnFirstTick() const {}
    virtual bool IsClockReady() const { return true; }

    Callback<> OnTimerFinishedCallBack;

private:
    std::string StoredKey() const { return mId + "_endtime"; }
    void Run(DateTime end, Callback<> callback);
    Routine Tick();

    DateTime mEndTime;
    TimeSpan mCurrTimeSpan{};
    std::string mId;
    bool mIsRunning = false;
};

// On the device's clock.
class DeviceTimer final : public CountdownTimer {
public:
    // The countdown goes on.
    void UnRegisterCallBacks() { OnTimerFinishedCallBack = {}; }

private:
    DateTime Now() const override;
};

// On the server's clock; it does not tick before that clock has been synchronised.
class GlobalTimer final : public CountdownTimer {
public:
    void StopGlobalTimer() { StopAllRoutines(); }

private:
    DateTime Now() const override;
    void OnFirstTick() const override;
    bool IsClockReady() const override;
};

}  // namespace Tarvelo
