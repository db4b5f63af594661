/*
 * Turns the pages of the rules and keeps the arrows and the team-up button in step with the pager.
 * After each turn the pager is asked where it stands, so the limits are not tracked here.
 */
#include "menus/help/RulesScreen.h"

#include "engine/ui/Controls.h"
#include "kit/PageArrows.h"
#include "kit/Pager.h"
#include "shell/Shell.h"

namespace Tarvelo {

REGISTER_COMPONENT(RulesScreen);

Button& RulesScreen::TeamUpMoreDetail() const {
    return Find<Button>("ScrollView/Viewport/Content/TeamUp/BtnMoreDetails");
}

void RulesScreen::OnCreate() {
    Find<Button>("BtnOk").onClick.Add(this, &RulesScreen::OnClickBack);
    Find<PageArrows>("Buttons").turned.Add(this, &RulesScreen::Turn);
    TeamUpMoreDetail().onClick.Add(this, [] { OpenScreenAtOnce(UiScreenState::LMPTeamUpRuleScreen); });
}

void RulesScreen::OnEnable() {
    BackKey().AddEscClickDelegate(this, &RulesScreen::OnClickBack);
    // The button and the arrows are set for the first page without asking the pager.
    TeamUpMoreDetail().SetInteractable(false);
    Find<PageArrows>("Buttons").Show(true, false);
}

void RulesScreen::OnDisable() { BackKey().RemoveEscClickDelegate(this, &RulesScreen::OnClickBack); }

void RulesScreen::Turn(int pages) {
    auto& pager = Find<Pager>("ScrollView");
    pager.Turn(pages);
    Find<PageArrows>("Buttons").Show(pager.IsAtStart(), pager.IsAtEnd());
    TeamUpMoreDetail().SetInteractable(pager.IsAtEnd());
    // Selected only after it has been made interactable, and only on the last page, where it can
    // be used.
    if (pager.IsAtEnd()) TeamUpMoreDetail().Select();
}

void RulesScreen::OnClickBack() {
    PlayClick();
    GoBack();
}

}  // namespace Tarvelo
