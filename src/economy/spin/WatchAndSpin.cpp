/*
 * Carries a player from the offer of a video to a spin and its reward. The popup starts a rewarded
 * video; once the ad callback reports a reward, the popup hides its own panel and shows the wheel,
 * which it reaches through the wheel's static handle. A press on the wheel draws a sector, a
 * routine turns the disc to it, and that sector's value is put in RewardPopup's static fields
 * before the reward panel is switched on.
 */
#include "economy/spin/WatchAndSpin.h"

#include "ads/AdController.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/table/TableInit.h"
#include "economy/rewards/RewardPopup.h"
#include "economy/spin/SpinWheel.h"
#include "economy/videos/RewardVideo.h"
#include "engine/base/Random.h"
#include "engine/core/Resources.h"
#include "engine/ui/Controls.h"
#include "shell/Shell.h"
#include "shell/localization/Locale.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/screens/LoadingOverlay.h"

namespace Tarvelo {

REGISTER_COMPONENT(Wheel);
REGISTER_COMPONENT(SpinWheel);
REGISTER_COMPONENT(WatchAndSpin);

// The in-match wheel.

SpinWheel* SpinWheel::GetInstance() { return instance.Get(); }

void SpinWheel::OnCreate() {
    instance = this;
    SpinWheelDataList data;
    // Damaged data leaves no sector: the wheel then shows none and does not turn.
    if (const std::optional<std::string> text = Resources::Text("SpinWheelData");
        !text || !OverwriteFromJson(*text, data))
        data = {};
    // The values and the drawn sectors come from the same list, so a sector's index must keep its
    // meaning in both.
    for (const ListSection& section : data.ListSections) values.push_back(section.Cnt);
    FillSectors(Find("Wheel/Disc/Sectors"), data);
    Find<Button>("Wheel/BtnSpin").onClick.Add(this, &SpinWheel::OnClickSpin);
}

void SpinWheel::ShowSpinWheel() {
    SetActive(true);
    Find("Wheel").SetActive(true);
    Find("RewardPopup").SetActive(false);
    Find<Button>("Wheel/BtnSpin").Select();
}

void SpinWheel::HideSpeenWheel() { Find("Wheel").SetActive(false); }

void SpinWheel::SpinWheelRewarded() {
    Find("Wheel").SetActive(false);
    Find("RewardPopup").SetActive(true);
}

bool SpinWheel::IsRewardPopupOn() const { return Find("RewardPopup").IsLive(); }

void SpinWheel::OnClickSpin() {
    // With no values Turn would divide by zero, and a second press during a turn would start a
    // rival routine on the same disc.
    if (isTurning || values.empty()) return;
    StartRoutine(Turn(Service<Random>().Range(0, static_cast<int>(values.size()))));
}

Routine SpinWheel::Turn(int sector) {
    isTurning = true;
    Node& disc = Find("Wheel/Disc");
    // With 8 sectors each spans 45 degrees, so sector 2 ends at 1800 + 45 * 2.5 = 1912.5.
    const float sectorAngle = 360.0f / static_cast<float>(values.size());
    // Five turns, ending with the sector's middle under the pointer.
    const float end = 1800 + sectorAngle * (static_cast<float>(sector) + 0.5f);
    for (float time = 0; time < kTurnSeconds; time += DeltaTime()) {
        disc.SetRotation(end * RotateSpinWheel::Curve(time / static_cast<float>(kTurnSeconds)));
        co_await NextFrame();
    }
    // The loop ends without drawing the frame that passes the time limit, so the exact end angle
    // is set here.
    disc.SetRotation(end);
    isTurning = false;
    // The reward is filled in before the popup becomes active, so it is in place if the popup
    // reads it on showing.
    RewardPopup::reward = values[static_cast<std::size_t>(sector)];
    RewardPopup::isCoins = true;
    SpinWheelRewarded();
}

// The popup.

void WatchAndSpin::OnCreate() {
    Find<Button>("Panel/BtnWatchNow").onClick.Add(this, &WatchAndSpin::OnClickWatch);
    Find<Button>("Panel/BtnClose").onClick.Add(this, &WatchAndSpin::OnClickClose);
}

void WatchAndSpin::OnEnable() {
    spinOn = true;
    BackKey().AddEscClickDelegate(this, &WatchAndSpin::OnClickClose);
    SetUI();
    // AdCallback hides the panel after a rewarded video, so each new opening has to show it again.
    Find("Panel").SetActive(true);
    Find<Button>("Panel/BtnWatchNow").Select();
}

void WatchAndSpin::OnDisable() { BackKey().RemoveEscClickDelegate(this, &WatchAndSpin::OnClickClose); }

void WatchAndSpin::SetUI() {
    const TableInitPlayerData* user = GamePlayPrefs::GetTableInit().GetUser();
    // Without a user record the player counts as not having won.
    const bool hasWon = user && user->iWonRank == 1;
    Find("Panel/TxtMessage")
        .GetOrAdd<LocalizeMe>()
        .SetTerm(hasWon ? Locale::chance_to_double_your_reward_c : Locale::Get_back_lobby_amount,
                 TextStyle::Header);
}

void WatchAndSpin::OnClickClose() {
    Log::Debug("Close this popup");
    spinOn = false;
    SetActive(false);
}

void WatchAndSpin::OnClickWatch() {
    Log::Debug("Watch ad and spin");
    PlayClick();
    // The second callback is this method itself, so calling it repeats the whole request.
    RewardVideo::Play({this, &WatchAndSpin::AdCallback}, {this, &WatchAndSpin::OnClickWatch});
}

void WatchAndSpin::AdCallback(AdStatus status) {
    Log::Debug("Watched ad for spin :: status: {0}", static_cast<int>(status));
    if (status == AdStatus::OPENED) RewardVideo::PauseAudio(true);
    if (status != AdStatus::CLOSED && status != AdStatus::REWARDED) return;
    RewardVideo::Finish({this, &WatchAndSpin::AdCallback});
    // A video closed without a reward leaves the panel up, and the player can press the button
    // again.
    if (status != AdStatus::REWARDED) return;
    // The wheel takes the place of the popup's panel; spinOn stays until the reward popup closes.
    Find("Panel").SetActive(false);
    if (SpinWheel* wheel = SpinWheel::GetInstance()) wheel->ShowSpinWheel();
}

}  // namespace Tarvelo
