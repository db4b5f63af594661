/*
 * Fills the list with one row for each save when the screen opens and empties it when it closes.
 * Each row works on its own copy of a save. Deleting passes from the row to the shared
 * confirmation popup, which holds a callback to that row, and from there back to the list, which
 * sets the focus anew.
 */
#include "offline/saves/LMPLoadSavedGame.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "offline/saves/SavedGames.h"
#include "shell/Shell.h"

namespace Tarvelo {

REGISTER_COMPONENT(LMPLoadSavedGame);
REGISTER_COMPONENT(SavedGamesMode);
REGISTER_COMPONENT(RemoveSaveGameConfirmPopup);

namespace {

Node& Confirmation() { return *Root().UIPanels[UiScreenState::RemoveSaveGamePopup]; }

// A row has three columns of two panels, numbered column by column. By seat; -1 for an empty seat.
std::vector<int> PanelsOfSeats(int players) {
    // With two players seat 1 is empty, and seats 0 and 2 take the upper panels of the first two
    // columns. With five, seats 2 and 3 go to the third column and seat 4 stands alone in the
    // second.
    switch (players) {
        case 2: return {0, -1, 2};
        case 3: return {0, 2, 4};
        case 4: return {0, 1, 2, 3};
        case 5: return {0, 1, 4, 5, 2};
        default: return {0, 1, 2, 3, 4, 5};
    }
}

}  // namespace

void LMPLoadSavedGame::OnCreate() {
    Find<Button>("BtnClose").onClick.Add(this, &LMPLoadSavedGame::OnClickCloseWindow);
}

void LMPLoadSavedGame::OnEnable() {
    BackKey().AddEscClickDelegate(this, &LMPLoadSavedGame::OnClickCloseWindow);
    LoadSavedGames();
}

void LMPLoadSavedGame::OnDisable() {
    BackKey().RemoveEscClickDelegate(this, &LMPLoadSavedGame::OnClickCloseWindow);
    // The popup is a panel of its own and would otherwise outlast the list. It is hidden directly,
    // not through Close, so no row is given the focus.
    Confirmation().SetActive(false);
    // OnEnable builds all rows again, so rows left here would appear twice.
    Content().DestroyChildren();
}

void LMPLoadSavedGame::LoadSavedGames() {
    const std::vector<SaveGameData>& saves = SavedGames::Of(SavedGames::Run().currentGameMode);
    // New saves are appended to the stored list, so walking it backwards puts the newest on top.
    for (auto save = saves.rbegin(); save != saves.rend(); ++save) {
        Node& row = Content().Instantiate("offline/saves/SavedGamesMode");
        row.SetName(fmt::format("Save{}", save->gameId));
        row.Get<SavedGamesMode>().SetData(*save);
    }
    SetSelection();
}

// Runs after loading and whenever the popup closes. An empty list puts the focus on the close
// button.
void LMPLoadSavedGame::SetSelection() {
    // Deleting the last one has gone back already.
    if (Screens().currState != UiScreenState::LMPLoadSavedGameScreen) return;
    const bool isEmpty = Content().ChildCount() == 0;
    Find("Empty").SetActive(isEmpty);
    if (isEmpty)
        Find<Button>("BtnClose").Select();
    else
        Content().Child(0).Get<SavedGamesMode>().SetSelection();
}

void LMPLoadSavedGame::OnClickCloseWindow() {
    // The popup listens to Back as well; while it is open, Back must close the question and not
    // the screen.
    if (!Confirmation().IsActive()) GoBack();
}

void SavedGamesMode::OnCreate() {
    Find<Button>("BtnPlay").onClick.Add(this, &SavedGamesMode::OnClickPlay);
    Find<Button>("BtnDeleteGame").onClick.Add(this, &SavedGamesMode::OnClickDeleteGame);
}

void SavedGamesMode::SetData(const SaveGameData& save) {
    saveGame = save;
    Find<Text>("TxtTitle").SetText(save.gameName);
    Find<Text>("TxtDayDateTime").SetText(fmt::format("Date:- {0} {1}", save.date, save.time));
    Find<Text>("TxtGameType")
        .SetText(fmt::format("Game Type:- {0} players", save.PlayerStatics.numberOfUsers));
    ShowPlayers();
}

void SavedGamesMode::ShowPlayers() {
    const APIInGameData& match = saveGame.PlayerStatics;
    // With four players the columns are no teams, so only two face each other.
    Find("Players/TxtVS").SetActive(match.numberOfUsers == 2);
    const std::vector<int> panels = PanelsOfSeats(match.numberOfUsers);
    for (std::size_t seat = 0; seat < panels.size(); ++seat) {
        if (panels[seat] < 0) continue;
        // Splits the panel number into column and position, both from 1: panel 3 is column 3 / 2 +
        // 1 = 2 and player 3 % 2 + 1 = 2.
        Node& column = Find(fmt::format("Players/Col{}", panels[seat] / 2 + 1));
        Node& panel = column.Find(fmt::format("Player{}", panels[seat] % 2 + 1));
        column.SetActive(true);
        panel.SetActive(true);
        panel.Set("tokenColor", match.listOfUserData.at(seat).tokenColor);
        panel.Find<Text>("TxtPlayerName").SetText(match.listOfUserData.at(seat).playerName);
    }
}

void SavedGamesMode::SetSelection() { Find<Button>("BtnPlay").Select(); }

void SavedGamesMode::OnClickPlay() {
    // The id and name are remembered so that saving this match again offers the old name and keeps
    // the old id.
    SavedGames::Run().currentGameId = saveGame.gameId;
    SavedGames::Run().currentGameName = saveGame.gameName;
    // Throws if the save has no display data. The final argument marks the match as a resumed one.
    BackKey().OnClickPlay(saveGame.PlayerStatics, saveGame.PlayerStatics.modeDataArray.value(), true);
    SavedGames::Remove(saveGame);
}

void SavedGamesMode::OnClickDeleteGame() {
    // One popup serves all rows, so the callback is set at each request and Yes acts on the row
    // that asked last.
    Confirmation().Get<RemoveSaveGameConfirmPopup>().RemoveGame = {this, &SavedGamesMode::RemoveSaveGame};
    // The last sibling is drawn over the others, which puts the question on top of the list.
    Confirmation().SetAsLastSibling();
    Confirmation().SetActive(true);
}

void SavedGamesMode::RemoveSaveGame() {
    SavedGames::Remove(saveGame);
    GetNode().Destroy();
    // The list is read after the removal; if that was its last save, the screen is left.
    if (SavedGames::Of(saveGame.PlayerStatics.gameMode).empty()) GoBack();
}

void RemoveSaveGameConfirmPopup::OnCreate() {
    Find<Button>("BtnYes").onClick.Add(this, &RemoveSaveGameConfirmPopup::OnClickYes);
    Find<Button>("BtnNo").onClick.Add(this, &RemoveSaveGameConfirmPopup::Close);
}

void RemoveSaveGameConfirmPopup::OnEnable() {
    BackKey().AddEscClickDelegate(this, &RemoveSaveGameConfirmPopup::Close);
}

void RemoveSaveGameConfirmPopup::OnDisable() {
    BackKey().RemoveEscClickDelegate(this, &RemoveSaveGameConfirmPopup::Close);
}

void RemoveSaveGameConfirmPopup::OnClickYes() {
    // The deletion comes before Close, because Close has the list choose its focus. If the
    // deletion has already left the screen, SetSelection returns without doing anything.
    RemoveGame();
    Close();
}

void RemoveSaveGameConfirmPopup::Close() {
    SetActive(false);
    Root().UIPanels[UiScreenState::LMPLoadSavedGameScreen]->Get<LMPLoadSavedGame>().SetSelection();
}

}  // namespace Tarvelo
