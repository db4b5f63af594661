/*
 * Pages through the team-up rules, with the arrows reporting each turn and being updated from the
 * pager's new position.
 */
#include "offline/local/LMPTeamUpRule.h"

#include "engine/ui/Controls.h"
#include "kit/PageArrows.h"
#include "kit/Pager.h"
#include "ludo/match/InGameUIManager.h"
#include "shell/Shell.h"

namespace Tarvelo {

REGISTER_COMPONENT(LMPTeamUpRule);

void LMPTeamUpRule::OnCreate() {
    Find<Button>("BtnOk").onClick.Add(this, &LMPTeamUpRule::OnClickBack);
    Find<PageArrows>("Buttons").turned.Add(this, &LMPTeamUpRule::Scroll);
}

void LMPTeamUpRule::OnEnable() {
    BackKey().AddEscClickDelegate(this, &LMPTeamUpRule::OnClickBack);
    // Marks the start as reached and the end as not.
    Find<PageArrows>("Buttons").Show(true, false);
}

void LMPTeamUpRule::OnDisable() { BackKey().RemoveEscClickDelegate(this, &LMPTeamUpRule::OnClickBack); }

void LMPTeamUpRule::Scroll(int pages) {
    auto& pager = Find<Pager>("ScrollView");
    pager.Turn(pages);
    // Asked only after the turn, so that the arrows match the page now shown.
    Find<PageArrows>("Buttons").Show(pager.IsAtStart(), pager.IsAtEnd());
}

void LMPTeamUpRule::OnClickBack() {
    PlayClick();
    // During a match the rules lie within the game screen, so closing them resumes play. GoBack
    // would act on the screen itself.
    if (Screens().currState == UiScreenState::GameState) {
        InGameUIManager::GetInstance()->TransitionToState(INGAME_STATE::PLAY);
    } else {
        GoBack();
    }
}

}  // namespace Tarvelo
