/*
 * Drives local Ludo through its menus by button names, from setting up or resuming a match to
 * playing, saving and quitting it. The steps build on each other: OpenSetUp needs the main menu,
 * PressPlay ends in the first turn, and SaveAndQuit leads from a match back to the menu.
 */
#include "tests/support/LocalGames.h"

#include "offline/local/SeatNames.h"
#include "offline/saves/SavedGames.h"

namespace Tarvelo {

SaveGameData LocalGames::SaveOf(GameMode mode, const Cells& cells, int turn) {
    APIInGameData match = Describe(mode, cells, turn);
    match.modeDataArray = ModeDataArray{};
    // Each player gets the default name of the seat, and the mode data one entry under that same
    // name, in the same order.
    for (int seat = 0; APIPlayerData & player : match.listOfUserData) {
        player.playerName = DefaultPlayerName(seat++);
        match.modeDataArray->modeData.push_back({player.playerName});
    }
    return {1, "Fri, 18 Dec 2026", "14:05:09", "Staged", match};
}

void LocalGames::Restart() {
    game->Restart();
    game->ReachMainMenu();
}

void LocalGames::OpenSetUp(GameMode mode) {
    game->Press("BtnLocalMultipplayerMode");
    game->Press(mode == GameMode::local ? "TglSingle" : "TglTeamUp");
    game->Press("BtnNext");
}

void LocalGames::ChoosePlayers(int count) {
    constexpr std::array kWords{"Two", "Three", "Four", "Five", "Six"};
    // The words start at two players, so 2 picks "Two" and 6 picks "Six"; a count outside 2 to 6
    // throws at at().
    game->Press(fmt::format("Tgl{}Player", kWords.at(count - 2)));
    // Some choices bring up a notice whose button takes the focus; it is closed here, or it would
    // stand before the next press.
    if (game->FocusPath().ends_with("BtnOkay")) game->Hit(Key::Select);
}

void LocalGames::Rename(const std::string& field, const std::string& name) {
    game->Press(field);
    game->Type(name);
}

void LocalGames::PressPlay(const std::string& button) {
    game->Press(button);
    ASSERT_TRUE(game->WaitUntil([this] { return game->MatchState() == "PLAY"; }));
}

void LocalGames::Resume(GameMode mode) {
    OpenSetUp(mode);
    game->Press(mode == GameMode::local ? "BtnLoadSavedGame" : "BtnLoadSavedGames");
    // The list of saves opens with the focus on the button to load, so whatever has the focus is
    // pressed.
    PressPlay(game->FocusPath());
}

void LocalGames::Resume(const SaveGameData& save) {
    // The save is stored before the screens open, so that it is there when they list the saves.
    SavedGames::Add(save);
    Resume(save.PlayerStatics.gameMode);
}

// The condition is tried before each press, so nothing is pressed if it already holds. A thousand
// tries of 0.3 seconds give up after about 300 seconds of game time.
void LocalGames::PlayUntil(const std::function<bool()>& condition) {
    for (int presses = 0; presses < 1000; ++presses) {
        if (game->WaitUntil(condition, 0.3)) return;
        game->Hit(Key::Select);
    }
    FAIL() << "the match never got there";
}

void LocalGames::QuitToSaveDialog() {
    // Both dialogs have a "BtnYes", and only the match state tells them apart: the first press
    // confirms quitting, and the one in SaveAndQuit confirms saving.
    game->Hit(Key::Back);
    ASSERT_EQ(game->MatchState(), "EXIT");
    game->Press("BtnYes");
    ASSERT_EQ(game->MatchState(), "SAVE_GAME");
}

void LocalGames::SaveAndQuit() {
    QuitToSaveDialog();
    game->Press("BtnYes");
    ASSERT_EQ(game->Screen(), "MainMenu");
}

}  // namespace Tarvelo
