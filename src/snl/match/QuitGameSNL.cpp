/*
 * Runs the two answers of the exit panel. Yes shows the post-game ad, books an online loss and
 * then hands over to InGameUi to leave for the menu; No asks for the banner again and puts the
 * match back into its Game state.
 */
#include "snl/match/QuitGameSNL.h"

#include "ads/AdController.h"
#include "data/profile/PlayerDataHandler.h"
#include "engine/ui/Controls.h"
#include "online/snl/MPResultScreenSNL.h"
#include "shell/Shell.h"
#include "shell/root/GameControllers.h"
#include "snl/SNLConstants.h"
#include "snl/match/InGameController.h"
#include "snl/match/InGameUi.h"

namespace Tarvelo::SNL {

REGISTER_COMPONENT(QuitGameSNL);

void QuitGameSNL::OnEnable() {
    QuitPanel::OnEnable();
    Find("ImgBgExit/OpponentText").SetActive(SNLConstants::IsServerGame());
    // Focus starts on No, so a confirm press without moving it keeps the match.
    Find<Button>("ImgBgExit/Buttons/BtnNo").Select();
}

void QuitGameSNL::OnClickYes() {
    PlayClick();
    Root().adController->ShowPostGameAd();
    if (SNLConstants::IsServerGame()) {
        ++Profile().SML;
        GetInParents<GameControllerSNL>().mPResultScreenSNL().UpdatePR();
    }
    GetInParents<InGameUi>().ExitToMenu(false);
}

void QuitGameSNL::OnClickNo() {
    auto& ui = GetInParents<InGameUi>();
    ui.inGameController().CheckAndShowBanner();
    PlayClick();
    ui.TransitionState(InGameState::Game);
}

}  // namespace Tarvelo::SNL
