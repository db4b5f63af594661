/*
 * Shows the description of one kind of public table at a time, with ShowTab swapping the texts and
 * the button shadows. On each opening the tab comes from SelectGameMode's stored choice. That
 * value is only read here, so looking through the tabs does not change which table is played.
 */
#include "menus/modes/GameModeHelp.h"

#include "engine/ui/Controls.h"
#include "menus/modes/SelectGameMode.h"
#include "shell/Shell.h"

namespace Tarvelo::BV {

REGISTER_COMPONENT(BV::GameModeHelp);

void GameModeHelp::OnCreate() {
    Find<Button>("ImgBg/BtnNext").onClick.Add(this, &GameModeHelp::OnClickBack);
    Find<Button>("ImgBg/BtnBack").onClick.Add(this, &GameModeHelp::OnClickBack);
    Find<Button>("ImgBg/BtnClassic").onClick.Add(this, &GameModeHelp::OnClickClassic);
    Find<Button>("ImgBg/BtnPopular").onClick.Add(this, &GameModeHelp::OnClickPopular);
}

void GameModeHelp::OnEnable() {
    BackKey().AddEscClickDelegate(this, &GameModeHelp::OnClickBack);
    // A stored 0 is kPopular and ends in ShowTab(false), a stored 1 is kClassic and ends in
    // ShowTab(true). With another value the tabs stay as they were.
    const int chosen = SelectGameMode::OMPModeSelection.Get();
    if (chosen == SelectGameMode::kClassic) OnClickClassic();
    if (chosen == SelectGameMode::kPopular) OnClickPopular();
}

void GameModeHelp::OnDisable() { BackKey().RemoveEscClickDelegate(this, &GameModeHelp::OnClickBack); }

void GameModeHelp::ShowTab(bool isClassic) {
    PlayClick();
    Find("ImgBg/BtnClassic/TglImageShadow").SetActive(!isClassic);
    Find("ImgBg/BtnPopular/TglImageShadow").SetActive(isClassic);
    Find("ImgBg/TextClassic").SetActive(isClassic);
    Find("ImgBg/TextPopular").SetActive(!isClassic);
}

void GameModeHelp::OnClickBack() {
    PlayClick();
    GoBack();
}

}  // namespace Tarvelo::BV
