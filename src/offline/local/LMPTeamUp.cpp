/*
 * Edits the four names of a team-up game and starts it. Names go straight from the fields into the
 * stored team-up set-up, while the colours are only shown. Each time the screen appears, the names
 * start again from their defaults. Play combines the set-up with freshly loaded display data,
 * copies the names across and hands both to the match.
 */
#include "offline/local/LMPTeamUp.h"

#include "data/local/PrefasDataManager.h"
#include "ludo/match/PlayerDisplayData.h"
#include "offline/local/SeatNames.h"
#include "offline/saves/SavedGames.h"
#include "shell/Shell.h"
#include "shell/services/AnalyticsManager.h"

namespace Tarvelo {

REGISTER_COMPONENT(LMPTeamUp);

namespace {

constexpr int kSeats = 4;

// Team-up games have a single set-up, at index 0. An empty list makes at() throw.
APIInGameData& Setup() { return Root().prefabsDataManager->staticsOfTeamupMode.classicData.at(0); }

void SetName(int seat, const std::string& name) { Setup().listOfUserData.at(seat).playerName = name; }

}  // namespace

void LMPTeamUp::OnCreate() {
    Find<Button>("ImgBg/BtnLoadSavedGames").onClick.Add(this, &LMPTeamUp::OnClickLoadSavedGame);
    Find<Button>("ImgBg/BtnHelp").onClick.Add(this, &LMPTeamUp::OnClickHelp);
    Find<Button>("ImgBg/BtnPlay").onClick.Add(this, &LMPTeamUp::OnClickPlay);
    Find<Button>("BtnBack").onClick.Add(this, &LMPTeamUp::OnClickBack);
    for (int seat = 0; seat < kSeats; ++seat) {
        FieldOf(seat).onValueChanged.Add(this, [seat](const std::string& name) { SetName(seat, name); });
        // The colours can't be changed on this screen, so reading them once at creation is enough.
        FieldOf(seat).GetNode().Set("tokenColor", Setup().listOfUserData.at(seat).tokenColor);
    }
}

void LMPTeamUp::OnEnable() {
    BackKey().AddEscClickDelegate(this, &LMPTeamUp::OnClickBack);
    SavedGames::DropDamaged(GameMode::localTeamUp);
    Find("ImgBg/BtnLoadSavedGames").SetActive(!SavedGames::Of(GameMode::localTeamUp).empty());
    for (int seat = 0; seat < kSeats; ++seat) {
        FieldOf(seat).SetText(DefaultPlayerName(seat));
        // Written directly as well, since a field that already shows the default doesn't change
        // and so can't be counted on to call its handler.
        SetName(seat, FieldOf(seat).GetText());
    }
}

void LMPTeamUp::OnDisable() { BackKey().RemoveEscClickDelegate(this, &LMPTeamUp::OnClickBack); }

InputField& LMPTeamUp::FieldOf(int seat) const {
    // Partners share a group: seats 0 and 2 are in Group1, 1 and 3 in Group2. Seat 2 thus gives
    // Group1/InputFieldPlayer3.
    return Find<InputField>(fmt::format("ImgBg/Group{}/InputFieldPlayer{}", seat % 2 + 1, seat + 1));
}

void LMPTeamUp::OnClickHelp() {
    PlayClick();
    OpenScreenAtOnce(UiScreenState::LMPTeamUpRuleScreen);
}

void LMPTeamUp::OnClickLoadSavedGame() {
    PlayClick();
    OpenScreen(UiScreenState::LMPLoadSavedGameScreen);
}

void LMPTeamUp::OnClickPlay() {
    PlayClick();
    Setup().gameMode = GameMode::localTeamUp;
    // Loaded anew for each game and not kept, as this screen offers no choice of bots that would
    // have to outlast it.
    ModeDataArray seats = PlayerDisplayData::Load().For(kSeats, GameMode::localTeamUp);
    CopySeatNames(Setup(), seats);
    BackKey().OnClickPlay(Setup(), seats, false);
    Root().analyticsManager->LogScreen("mode_count", "All_Modes", "LMP-TeampUp");
}

void LMPTeamUp::OnClickBack() {
    PlayClick();
    GoBack();
}

}  // namespace Tarvelo
