/*
 * Lets the player pick a colour for a match against the computer and starts that match. The
 * toggles write straight into the shared set-up, from which LoadData shows the choice again at the
 * next opening. Play works on a copy, to which the other seats' colours and all the names are
 * added.
 */
#include "offline/computer/CompColorSelection.h"

#include "ads/AdController.h"
#include "ludo/match/PlayerDisplayData.h"
#include "offline/computer/CompPlayerSelction.h"
#include "shell/Shell.h"
#include "shell/focus/ButtonAnimation.h"

namespace Tarvelo {

REGISTER_COMPONENT(CompColorSelection);

namespace {

constexpr int kColors = 4;

TokenColor& ChosenColor() { return VsComputerSetUp().listOfUserData.at(0).tokenColor; }

}  // namespace

// Expects one player in the list and appends three, who take the next colours in turn: a first
// colour of 2 gives 3, 0 and 1.
void CompColorSelection::LoadPendingTokenColor(APIInGameData& match) {
    const int first = static_cast<int>(match.listOfUserData.at(0).tokenColor);
    for (int seat = 1; seat < kColors; ++seat) {
        match.listOfUserData.emplace_back().tokenColor = static_cast<TokenColor>((first + seat) % kColors);
    }
}

void CompColorSelection::OnCreate() {
    Find<Button>("BtnBack").onClick.Add(this, &CompColorSelection::OnClickBack);
    ButtonAnimation::Wrap(this, Find<Button>("ImgBg/BtnPlay"), &CompColorSelection::OnClickPlay);
    for (int color = 0; color < kColors; ++color) {
        ToggleOf(color).onValueChanged.Add(this, [color](bool isOn) {
            // A toggle going off writes nothing, so the order in which two toggles change does not
            // matter.
            if (isOn) ChosenColor() = static_cast<TokenColor>(color);
        });
    }
}

void CompColorSelection::OnEnable() {
    BackKey().AddEscClickDelegate(this, &CompColorSelection::OnClickBack);
    LoadData();
    Root().adController->ShowBanner(AdType::BANNER);
}

void CompColorSelection::OnDisable() {
    BackKey().RemoveEscClickDelegate(this, &CompColorSelection::OnClickBack);
}

Toggle& CompColorSelection::ToggleOf(int color) const {
    return Find("ImgBg/ToggleGroup").Child(color).Get<Toggle>();
}

void CompColorSelection::LoadData() {
    const int stored = static_cast<int>(ChosenColor());
    for (int color = 0; color < kColors; ++color) ToggleOf(color).SetIsOn(color == stored);
    // A stored value outside 0 to 3 turns no toggle on, yet one is still selected: 4 selects
    // toggle 3.
    ToggleOf(std::clamp(stored, 0, kColors - 1)).Select();
}

void CompColorSelection::OnClickPlay() {
    PlayClick();
    // A copy, so the shared set-up keeps its single player and a second press does not append more
    // seats.
    APIInGameData match = VsComputerSetUp();
    LoadPendingTokenColor(match);
    const ModeDataArray seats = PlayerDisplayData::Load().For(match.numberOfUsers, GameMode::computer);
    for (int seat = 0; seat < kColors; ++seat)
        match.listOfUserData[seat].playerName = seats.modeData.at(seat).name;
    // This hides the screen, unless the match is refused for want of a colour.
    BackKey().OnClickPlay(match, seats, false);
}

void CompColorSelection::OnClickBack() {
    PlayClick();
    GoBack();
}

}  // namespace Tarvelo
