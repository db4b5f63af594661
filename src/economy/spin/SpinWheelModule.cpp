/*
 * Turns the profile's next-spin time into the button's look. Enabling the component subscribes it
 * to user data and, once isSynced is set, runs ResetData, which starts InitTimers. That routine
 * waits for the clock and then either shows the ready look or starts the countdown with its text
 * routine. Arriving user data goes to SpinWheelApi, not straight into the look.
 */
#include "economy/spin/SpinWheelModule.h"

#include "data/prefs/Constant.h"
#include "data/profile/PlayerDataHandler.h"
#include "economy/spin/SpinWheelApi.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Effects.h"
#include "net/socket/SocketEventReceiver.h"
#include "shell/Shell.h"
#include "shell/localization/Locale.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/time/CountdownTimers.h"
#include "shell/time/TimeFormator.h"
#include "shell/time/TimeManagement.h"

namespace Tarvelo {

REGISTER_COMPONENT(SpinWheelModule);

// The DateTime::min() fallback lies before any current time, so InitTimers then takes its ready
// branch instead of starting a countdown.
DateTime NextFreeSpin(const std::string& dNextSpinWheel) {
    const std::optional<ParsedDate> parsed = ParseDate(dNextSpinWheel);
    return parsed ? parsed->Utc(Service<Clock>().LocalOffset()) : DateTime::min();
}

void SpinWheelModule::OnCreate() {
    instance = this;
    spinWheelTimer = &GetNode().GetOrAdd<GlobalTimer>();
    if (!Constant::Run().isSynced) SetUIForWaitingForSync();
}

void SpinWheelModule::OnEnable() {
    // The ready wheel needs no countdown badge.
    if (isReady) Find("BgTimmer").SetActive(false);
    SocketEventReceiver::onUserData.Add(this, &SpinWheelModule::OnUserData);
    if (Constant::Run().isSynced) ResetData();
}

void SpinWheelModule::OnDisable() { SocketEventReceiver::onUserData.RemoveAll(this); }

void SpinWheelModule::SetUIForWaitingForSync() {
    Find("Parent").SetActive(false);
    Find("ParentAlpha").SetActive(true);
    Find("BgTimmer").SetActive(true);
    Find("BgTimmer/TxtTimmer").SetActive(false);
    Find("BgTimmer/TxtLoading").SetActive(true);
    isReady = false;
    Get<Button>().SetInteractable(false);
}

// Undoes the waiting look but leaves the badge itself alone: InitTimers settles that through
// SpinWheelOperation when the clock is synced.
void SpinWheelModule::ResetData() {
    Find("BgTimmer/TxtLoading").SetActive(false);
    Get<Button>().SetInteractable(true);
    Find("Parent").SetActive(true);
    Find("ParentAlpha").SetActive(false);
    RestartRoutine(initRoutine, InitTimers());
}

void SpinWheelModule::SpinWheelOperation(bool on) {
    isReady = on;
    Find("Parent/Wheel").Get<Motion>().SetEnabled(on);
    Find("BgTimmer").SetActive(!on);
}

void SpinWheelModule::OnUserData(const std::string& text) {
    const std::optional<PlayerData> playerData = FromJson<PlayerData>(text);
    // Text that does not parse is dropped, and the stored spin values stay as they were.
    if (!playerData) return;
    Root()
        .Find<SpinWheelApi>("Managers/SpinWheelManager")
        .SyncData(playerData->dNextSpinWheel, playerData->nSpinValue, playerData->nSpinVideoCap);
}

Routine SpinWheelModule::InitTimers() {
    co_await Until([] { return TimeManagement::Instance().mCurrStatus == TimeManagement::Status::SYNCED; });
    const DateTime next = NextFreeSpin(Profile().dNextSpinWheel);
    const DateTime now = TimeManagement::Instance().GetCurrentTime(TimeStandards::UTC);
    if (now >= next) {
        SpinWheelOperation(true);
        co_return;
    }
    SpinWheelOperation(false);
    // SpinWheelOperation(false) shows only the badge around this label, which
    // SetUIForWaitingForSync may have switched off.
    Find("BgTimmer/TxtTimmer").SetActive(true);
    // Whole seconds, rounded down: 90.7 seconds left start a countdown of 90.
    spinWheelTimer->StartTimer(std::trunc(TotalSeconds(next - now)),
                               {this, &SpinWheelModule::OnSpinWheelTimerFinished},
                               Constant::spinWheelTimerId);
    // Comes after StartTimer because the text loop tests GetIsTimerRunning before its first pass
    // and would end at once on a stopped timer.
    RestartRoutine(spinWheelTimerCorutine, UpdateSpinWheelTimerText());
}

Routine SpinWheelModule::UpdateSpinWheelTimerText() {
    while (spinWheelTimer->GetIsTimerRunning()) {
        Node& label = Find("BgTimmer/TxtTimmer");
        const std::string next = label.GetOrAdd<LocalizeMe>().GetTerm(Locale::Next);
        SetTerm(label, Locale::_d1_d23,
                {next, TimeFormator::FormatedTime(spinWheelTimer->GetRemainingTime())});
        co_await Seconds(1);
    }
}

}  // namespace Tarvelo
