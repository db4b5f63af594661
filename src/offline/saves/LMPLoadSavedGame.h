// The list of the saved games of the mode last chosen, newest first, and the question before one is deleted.
#pragma once

#include "data/local/MatchRecords.h"
#include "engine/core/Component.h"

namespace Tarvelo {

class LMPLoadSavedGame final : public Component {
public:
    // Focuses the first row.
    void SetSelection();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Node& Content() const { return Find("Parent/Viewport/Content"); }
    void LoadSavedGames();
    void OnClickCloseWindow();
};

// One row. A save that is resumed leaves the list at once, and comes back only when it is saved again.
class SavedGamesMode final : public Component {
public:
    void SetData(const SaveGameData& save);
    void SetSelection();

private:
    void OnCreate() override;

    void ShowPlayers();
    void OnClickPlay();
    void OnClickDeleteGame();
    void RemoveSaveGame();

    SaveGameData saveGame;
};

// Lies over the list, without being a screen state of its own.
class RemoveSaveGameConfirmPopup final : public Component {
public:
    Callback<> RemoveGame;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnClickYes();
    void Close();
};

}  // namespace Tarvelo
