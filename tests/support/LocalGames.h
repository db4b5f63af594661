// The fixture of the tests of local Ludo. It goes the player's way from the main menu.
#pragma once

#include "tests/support/LudoTable.h"

namespace Tarvelo {

using Ludo::Match;

class LocalGames : public LudoTable {
protected:
    static inline const std::vector<int> kAllHome{kHome, kHome, kHome, kHome};

    // A save with id 1, named "Staged", of "Player 1" and so on.
    static SaveGameData SaveOf(GameMode mode, const Cells& cells, int turn = 0);

    void Restart();
    // From the main menu.
    void OpenSetUp(GameMode mode);
    void ChoosePlayers(int count);
    void Rename(const std::string& field, const std::string& name);
    // Presses a Play button and waits for the first turn.
    void PressPlay(const std::string& button = "BtnPlay");
    // From the main menu, the newest save of the mode.
    void Resume(GameMode mode);
    void Resume(const SaveGameData& save);
    // Presses Select, whatever it means, until the condition holds.
    void PlayUntil(const std::function<bool()>& condition);
    void QuitToSaveDialog();
    void SaveAndQuit();
};

}  // namespace Tarvelo
