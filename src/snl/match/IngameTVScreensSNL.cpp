/*
 * Switches the match's controls off while a popup is open and on again when it closes, and leads
 * from the buddy store back to the profile. The controls are found through the enclosing InGameUi,
 * so the popup has to lie under it.
 */
#include "snl/match/IngameTVScreensSNL.h"

#include "engine/ui/Controls.h"
#include "online/prizes/Panel2p.h"
#include "online/snl/Ui2pMP.h"
#include "snl/SNLConstants.h"
#include "snl/match/InGameUi.h"
#include "snl/match/Ui4p.h"

namespace Tarvelo::SNL {

REGISTER_COMPONENT(IngameTVScreensSNL);
REGISTER_COMPONENT(IngameBuddiesStoreSnl);

void IngameTVScreensSNL::SetMatchInteractable(bool interactable) {
    const auto& ui = GetInParents<InGameUi>();
    // Online the opponents' cards and the top panel do their own switching; offline the back
    // button and each seat's die are set one by one.
    if (SNLConstants::IsServerGame()) {
        auto& topPanel = ui.Find<Panel2p>("BackButton/TopPanel");
        interactable ? ui.ui2pMp().EnableButtons() : ui.ui2pMp().DisableButtons();
        interactable ? topPanel.SwitchPanelOn() : topPanel.SwitchPanelOff();
        return;
    }
    ui.Find<Button>("BackButton/BtnBack").SetInteractable(interactable);
    for (const SeatDie& die : ui.ui4p().Dice()) {
        die.button->SetInteractable(interactable);
        // Only a die that waits for its player can take it.
        if (interactable) die.button->Select();
    }
}

void IngameBuddiesStoreSnl::OnClickBack() {
    GetInParents<InGameUi>().TransitionState(InGameState::UserProfileScreenSNL);
}

}  // namespace Tarvelo::SNL
