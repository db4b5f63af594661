// The look of the main menus' spin-wheel button: waiting for the server's spin data, a free spin ready, or a
// countdown to the next one. The menus handle its click; this only shows state.
#pragma once

#include "engine/base/DateTime.h"
#include "engine/core/Component.h"

namespace Tarvelo {

class GlobalTimer;

// The next free spin's time as UTC; a missing or unreadable text counts as long reached.
DateTime NextFreeSpin(const std::string& dNextSpinWheel);

class SpinWheelModule final : public Component {
public:
    static inline Handle<SpinWheelModule> instance;

    void SetUIForWaitingForSync();
    void ResetData();
    // On: the ready look.
    void SpinWheelOperation(bool on);
    void OnSpinWheelTimerFinished() { SpinWheelOperation(true); }
    void OnUserData(const std::string& text);

    bool IsReady() const { return isReady; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine InitTimers();
    Routine UpdateSpinWheelTimerText();

    RoutineHandle initRoutine, spinWheelTimerCorutine;
    GlobalTimer* spinWheelTimer = nullptr;
    bool isReady = false;
};

}  // namespace Tarvelo
