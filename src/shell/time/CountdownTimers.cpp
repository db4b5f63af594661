#include "shell/time/CountdownTimers.h"

#include "engine/storage/Preferences.h"
#include "shell/time/TimeManagement.h"

namespace Tarvelo {

REGISTER_COMPONENT(DeviceTimer);
REGISTER_COMPONENT(GlobalTimer);

void CountdownTimer::StartTimer(double seconds, Callback<> callback, const std::string& id) {
    mId = id;
    const DateTime end = Now() + FromSeconds(seconds);
    // Stored before the first tick, which may finish at once and let the callback start anew.
    // The text has whole seconds; rounded down, a resumed countdown would lose one.
    Prefs().SetString(StoredKey(), GeneralDateText(std::chrono::ceil<std::chrono::seconds>(end)));
    Run(end, std::move(callback));
}

bool CountdownTimer::ResumeTimer(const std::string& id, Callback<> callback) {
    mId = id;
    const std::optional<ParsedDate> end = ParseDate(Prefs().GetString(StoredKey()));
    if (end) Run(end->Utc(), std::move(callback));
    return end.has_value();
}

void CountdownTimer::DeleteTimer() { Prefs().DeleteKey(StoredKey()); }

void CountdownTimer::Run(DateTime end, Callback<> callback) {
    mEndTime = end;
    OnTimerFinishedCallBack = std::move(callback);
    StopAllRoutines();
    StartRoutine(Tick());
}

Routine CountdownTimer::Tick() {
    mIsRunning = true;
    OnFirstTick();
    while (!IsClockReady()) co_await NextFrame();
    for (DateTime now = Now(); now < mEndTime; now = Now()) {
        mCurrTimeSpan = mEndTime - now;
        co_await Seconds(1);
    }
    mIsRunning = false;
    DeleteTimer();
    // A copy, since a callback that starts the timer anew replaces the stored one while it runs.
    const Callback<> finished = OnTimerFinishedCallBack;
    finished();
}

DateTime DeviceTimer::Now() const { return TimeManagement::Instance().GetDeviceTime(); }
DateTime GlobalTimer::Now() const { return TimeManagement::Instance().GetCurrentTime(TimeStandards::UTC); }

void GlobalTimer::OnFirstTick() const {
    Log::Debug("Global Timer status : {0}", IsClockReady() ? "SYNCED" : "WAITING_FOR_TIME_STAMP");
}

bool GlobalTimer::IsClockReady() const {
    return TimeManagement::Instance().mCurrStatus == TimeManagement::Status::SYNCED;
}

}  // namespace Tarvelo
