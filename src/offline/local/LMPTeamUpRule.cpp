#include "offline/local/LMPTeamUpRule.h"

#include "engine/ui/Controls.h"
#include "kit/Pager.h"
#include "ludo/match/InGameUIManager.h"
#include "shell/Shell.h"

namespace Tarvelo {

REGISTER_COMPONENT(LMPTeamUpRule);

void LMPTeamUpRule::OnCreate() {
    Find<Button>("BtnOk").onClick.Add(this, &LMPTeamUpRule::OnClickBack);
    Find<Button>("Buttons/BtnRight").onClick.Add(this, [this] { Scroll(1); });
    Find<Button>("Buttons/BtnLeft").onClick.Add(this, [this] { Scroll(-1); });
}

void LMPTeamUpRule::OnEnable() {
    BackKey().AddEscClickDelegate(this, &LMPTeamUpRule::OnClickBack);
    ShowArrows(true, false);
}

void LMPTeamUpRule::OnDisable() { BackKey().RemoveEscClickDelegate(this, &LMPTeamUpRule::OnClickBack); }

void LMPTeamUpRule::Scroll(int pages) {
    auto& pager = Find<Pager>("ScrollView");
    pager.Turn(pages);
    ShowArrows(pager.IsAtStart(), pager.IsAtEnd());
}

void LMPTeamUpRule::ShowArrows(bool isAtStart, bool isAtEnd) {
    auto& left = Find<Button>("Buttons/BtnLeft");
    auto& right = Find<Button>("Buttons/BtnRight");
    left.SetActive(!isAtStart);
    right.SetActive(!isAtEnd);
    if (isAtStart) right.Select();
    if (isAtEnd) left.Select();
}

void LMPTeamUpRule::OnClickBack() {
    PlayClick();
    if (Screens().currState == UiScreenState::GameState) {
        InGameUIManager::GetInstance()->TransitionToState(INGAME_STATE::PLAY);
    } else {
        GoBack();
    }
}

}  // namespace Tarvelo
