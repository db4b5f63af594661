/*
 * Chooses between a single and a team-up local game, and explains both on a help screen. The two
 * components share no object, only the stored help tab: the selection writes it, and the help
 * reads it whenever it is shown. The chosen mode stays in the selection's own field until Next
 * hands it to SavedGames and opens the set-up screen that belongs to it.
 */
#include "offline/local/LMPModeSelection.h"

#include "data/prefs/Pref.h"
#include "engine/ui/Controls.h"
#include "offline/saves/SavedGames.h"
#include "shell/Shell.h"

namespace Tarvelo {

REGISTER_COMPONENT(LMPModeSelection);
REGISTER_COMPONENT(LMPHelp);

namespace {

// The help's tab: 1 for the single game, 0 for team-up.
constexpr IntPref kHelpTab{"CurrentIndex"};

void ChooseHelpTab(GameMode mode) { kHelpTab.Set(mode == GameMode::local ? 1 : 0); }

void OpenHelp(GameMode mode) {
    // The tab has to be stored before the screen opens, because LMPHelp reads it in OnEnable.
    ChooseHelpTab(mode);
    OpenScreenAtOnce(UiScreenState::LMPHelpScreen);
}

const char* TogglePath(GameMode mode) {
    return mode == GameMode::local ? "ImgBG/ToggleGroup/TglSingle" : "ImgBG/ToggleGroup/TglTeamUp";
}

}  // namespace

void LMPModeSelection::OnCreate() {
    Find<Button>("BtnBack").onClick.Add(this, &LMPModeSelection::OnClickBack);
    Find<Button>("BtnNext").onClick.Add(this, &LMPModeSelection::OnClickNext);
    Find<Button>("ImgBG/BtnHelpSingle").onClick.Add(this, [] { OpenHelp(GameMode::local); });
    Find<Button>("ImgBG/BtnHelpTeamup").onClick.Add(this, [] { OpenHelp(GameMode::localTeamUp); });
    for (const GameMode mode : {GameMode::local, GameMode::localTeamUp}) {
        Find<Toggle>(TogglePath(mode)).onValueChanged.Add(this, [this, mode](bool isOn) {
            OnToggleMode(mode, isOn);
        });
    }
}

void LMPModeSelection::OnEnable() {
    BackKey().AddEscClickDelegate(this, &LMPModeSelection::OnClickBack);
    auto& chosen = Find<Toggle>(TogglePath(selectedGameMode));
    chosen.SetIsOn(true);
    chosen.Select();
    // The help may have been opened for the other mode meanwhile, which changed the tab but not
    // the choice. Switching on a toggle that is on already can't be relied on to set it back.
    ChooseHelpTab(selectedGameMode);
}

void LMPModeSelection::OnDisable() { BackKey().RemoveEscClickDelegate(this, &LMPModeSelection::OnClickBack); }

void LMPModeSelection::OnToggleMode(GameMode mode, bool isOn) {
    // Runs for the toggle going off as well, so that it gets its shadow back. Only the one going
    // on changes the choice.
    Find(TogglePath(mode)).Find("shadow").SetActive(!isOn);
    if (!isOn) return;
    selectedGameMode = mode;
    ChooseHelpTab(mode);
}

void LMPModeSelection::OnClickNext() {
    SavedGames::Run().currentGameMode = selectedGameMode;
    if (selectedGameMode == GameMode::local) {
        OpenScreenAtOnce(UiScreenState::LMPSingleGameScreen);
    } else {
        OpenScreen(UiScreenState::LMPTeamUpScreen);
    }
}

void LMPModeSelection::OnClickBack() { GoBack(); }

void LMPHelp::OnCreate() {
    Find<Button>("ImgBG/BtnSingle").onClick.Add(this, [this] { ShowPage(true); });
    Find<Button>("ImgBG/BtnTeamUp").onClick.Add(this, [this] { ShowPage(false); });
    Find<Button>("BtnBack").onClick.Add(this, &LMPHelp::OnClickBack);
    Find<Button>("BtnOkay").onClick.Add(this, &LMPHelp::OnClickBack);
}

void LMPHelp::OnEnable() {
    BackKey().AddEscClickDelegate(this, &LMPHelp::OnClickBack);
    // Any value but 1 opens the team-up page.
    ShowPage(kHelpTab.Get() == 1);
}

void LMPHelp::OnDisable() { BackKey().RemoveEscClickDelegate(this, &LMPHelp::OnClickBack); }

// Exactly one page is visible, and the shadow lies on the button of the other. OnEnable comes
// through here too, so opening the help also calls PlayClick.
void LMPHelp::ShowPage(bool isSingle) {
    PlayClick();
    Find("ImgBG/SingleContent").SetActive(isSingle);
    Find("ImgBG/BtnSingle/BtnImgShadow").SetActive(!isSingle);
    Find("ImgBG/TeamUpContent").SetActive(!isSingle);
    Find("ImgBG/BtnTeamUp/BtnImgShadow").SetActive(isSingle);
}

void LMPHelp::OnClickBack() {
    PlayClick();
    GoBack();
}

}  // namespace Tarvelo
