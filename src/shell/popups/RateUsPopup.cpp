#include "shell/popups/RateUsPopup.h"

#include "data/prefs/Constant.h"
#include "engine/base/DateTime.h"
#include "engine/devices/Device.h"
#include "engine/ui/Controls.h"
#include "shell/Shell.h"

namespace Tarvelo {

REGISTER_COMPONENT(RateUsPopup);

void RateUsPopup::OnCreate() {
    Find<Button>("Parent/BtnRateUs").onClick.Add(this, &RateUsPopup::OnClickRateUs);
    Find<Button>("Parent/BtnLater").onClick.Add(this, &RateUsPopup::OnClickLater);
}

void RateUsPopup::OnEnable() { BackKey().AddEscClickDelegate(this, &RateUsPopup::OnClickLater); }
void RateUsPopup::OnDisable() { BackKey().RemoveEscClickDelegate(this, &RateUsPopup::OnClickLater); }

// Both wait out a transition, during which the popup could not close and yet would say that it had.
void RateUsPopup::OnClickRateUs() {
    if (Screens().isInTransition) return;
    // A store page that did not open was not rated on, and the offer comes again as after Later.
    OpenLink(Constant::BrimvaleLink())
        ? Constant::rated.Set(1)
        : Constant::lastShowedDate.Set(GeneralDateText(Service<Clock>().LocalNow()));
    GoBack();
    rateUsClosedEvent();
}

void RateUsPopup::OnClickLater() {
    if (Screens().isInTransition) return;
    Constant::lastShowedDate.Set(GeneralDateText(Service<Clock>().LocalNow()));
    GoBack();
    rateUsClosedEvent();
}

}  // namespace Tarvelo
