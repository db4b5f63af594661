/*
 * Runs a ring down frame by frame, then locks the button and calls the registered handler.
 * Enabling the component resets the button and restarts the countdown; disabling it stops the
 * countdown but keeps the handler.
 */
#include "online/rooms/BackButtonDeacivate.h"

#include "engine/core/Scheduler.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"

namespace Tarvelo {

REGISTER_COMPONENT(BackButtonDeacivate);

void BackButtonDeacivate::Init(Button& b1, Button& b2) {
    LoadReferences();
    btn1 = &b1;
    btn2 = &b2;
}

void BackButtonDeacivate::LoadReferences() {
    btnBack = &Get<Button>();
    imgWaitTimeFill = &Find<Image>("ImgFill");
    imgBackDeactive = &Find("ImgLock");
    refreshTimer = maxRefreshTime;
    fillRate = 1 / maxRefreshTime;
}

void BackButtonDeacivate::AddTableInitDelegate(Callback<> handler) { tableInitEvent = std::move(handler); }

void BackButtonDeacivate::OnEnable() {
    // The component may be enabled before Init has run, so the references are fetched on first
    // need.
    if (!btnBack) LoadReferences();
    ResetAll();
    RestartRoutine(window, UpdateRefreshTime());
}

void BackButtonDeacivate::ResetAll() {
    if (!btnBack) LoadReferences();
    btnBack->SetInteractable(true);
    imgWaitTimeFill->SetFillAmount(1);
    imgBackDeactive->SetActive(false);
    refreshTimer = maxRefreshTime;
}

void BackButtonDeacivate::StopAll() {
    StopAllRoutines();
    CancelInvokes();
}

Routine BackButtonDeacivate::UpdateRefreshTime() {
    while (refreshTimer > 0) {
        refreshTimer -= DeltaTime();
        // The image keeps the fill within 0 and 1, also after a long first frame.
        imgWaitTimeFill->SetFillAmount(refreshTimer * fillRate);
        co_await NextFrame();
    }
    StartTableInIt();
}

void BackButtonDeacivate::StartTableInIt() {
    // If neither button is live, the focus stays where it is.
    Button* focus = btn1 && btn1->IsLive() ? btn1.Get() : btn2.Get();
    if (focus) focus->Select();
    btnBack->SetInteractable(false);
    imgBackDeactive->SetActive(true);
    refreshTimer = maxRefreshTime;
    // Cleared first: the handler may register another.
    if (const Callback<> handler = std::exchange(tableInitEvent, {})) handler();
    // When the window is closed by a direct call, the countdown is still running with its time
    // just put back to five seconds. Without this stop it would close the window again.
    StopRefreshTimer();
}

}  // namespace Tarvelo
