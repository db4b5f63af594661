/*
 * Sends both the OK button and the back key to one handler, which asks the UI manager for the play
 * state. The key is claimed only while the popup is enabled, so a hidden one does not react to it.
 */
#include "ludo/popups/DailyLimitPopup.h"

#include "engine/ui/Controls.h"
#include "ludo/match/InGameUIManager.h"
#include "shell/Shell.h"

namespace Tarvelo {

REGISTER_COMPONENT(DailyLimitPopup);

void DailyLimitPopup::OnCreate() {
    Find<Button>("ImgBg/BtnOk").onClick.Add(this, &DailyLimitPopup::OnClickOk);
}

void DailyLimitPopup::OnEnable() { BackKey().AddEscClickDelegate(this, &DailyLimitPopup::OnClickOk); }
void DailyLimitPopup::OnDisable() { BackKey().RemoveEscClickDelegate(this, &DailyLimitPopup::OnClickOk); }

void DailyLimitPopup::OnClickOk() { InGameUIManager::GetInstance()->TransitionToState(INGAME_STATE::PLAY); }

}  // namespace Tarvelo
