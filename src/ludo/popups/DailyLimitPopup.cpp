#include "ludo/popups/DailyLimitPopup.h"

#include "engine/ui/Controls.h"
#include "ludo/match/InGameUIManager.h"

namespace Tarvelo {

REGISTER_COMPONENT(DailyLimitPopup);

void DailyLimitPopup::OnCreate() {
    Find<Button>("ImgBg/BtnOk").onClick.Add(this, &DailyLimitPopup::OnClickOk);
}

void DailyLimitPopup::OnClickOk() { InGameUIManager::GetInstance()->TransitionToState(INGAME_STATE::PLAY); }

}  // namespace Tarvelo
