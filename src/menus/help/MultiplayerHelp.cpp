/*
 * Shows the missed turns as dots and leads back to the match from the button or the back key. The
 * base class does all the work; the two subclasses supply only ReturnToMatch, as each game has its
 * own way of changing state.
 */
#include "menus/help/MultiplayerHelp.h"

#include "data/prefs/GamePlayPrefs.h"
#include "data/table/TableInit.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "ludo/match/InGameUIManager.h"
#include "online/AnimCurves.h"
#include "shell/Shell.h"
#include "shell/root/GameControllers.h"
#include "snl/match/InGameUi.h"

namespace Tarvelo {

REGISTER_COMPONENT(MultiplayerHelp);
REGISTER_COMPONENT(SNL::MultiplayerHelpSNL);

void MultiplayerHelpBase::OnCreate() {
    Find<Button>("BtnBack").onClick.Add(this, &MultiplayerHelpBase::OnClickBack);
}

void MultiplayerHelpBase::OnEnable() {
    BackKey().AddEscClickDelegate(this, &MultiplayerHelpBase::OnClickBack);
    SetAutoMoveUI();
}

void MultiplayerHelpBase::OnDisable() {
    BackKey().RemoveEscClickDelegate(this, &MultiplayerHelpBase::OnClickBack);
}

void MultiplayerHelpBase::SetAutoMoveUI() {
    constexpr int kDots = 5;
    const TableInitPlayerData* seat = GamePlayPrefs::GetTableInit().GetUser();
    // Without a seat in the table data, no turn counts as missed and all dots are green.
    const int missed = seat ? seat->iMissTurn : 0;
    for (int dot = 0; dot < kDots; ++dot) {
        // With 2 missed turns, dots 0 and 1 are red and 2 to 4 green; from 5 upwards all are red.
        Find<Image>(fmt::format("Panel/Dot{0}", dot))
            .SetSprite(dot < missed ? AnimCurves::redDot : AnimCurves::greenDot);
    }
}

void MultiplayerHelpBase::OnClickBack() {
    PlayClick();
    ReturnToMatch();
}

void MultiplayerHelp::ReturnToMatch() {
    InGameUIManager::GetInstance()->TransitionToState(INGAME_STATE::PLAY);
}

void SNL::MultiplayerHelpSNL::ReturnToMatch() {
    GameControllerSNL::GetInstance()->inGameUi().TransitionState(InGameState::Game, false);
}

}  // namespace Tarvelo
