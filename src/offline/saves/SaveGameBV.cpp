/*
 * Both dialogs copy the running match into a save, give it a name and leave for the menu.
 * SaveGameBV hands its save to SavedGames::Add, which replaces an older save of the same resumed
 * game, limits the list and stores it. UISaveGame appends straight to the list.
 */
#include "offline/saves/SaveGameBV.h"

#include "ads/AdController.h"
#include "engine/base/DateTime.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "ludo/match/InGameRecorder.h"
#include "ludo/match/InGameUIManager.h"
#include "offline/saves/SavedGames.h"
#include "shell/Shell.h"

namespace Tarvelo {

REGISTER_COMPONENT(SaveGameBV);
REGISTER_COMPONENT(UISaveGame);

namespace {

constexpr const char* kNameField = "Parent/SaveGameName";

// The running match, named after the date and time given.
SaveGameData Snapshot(const InGameController& match, DateTime now) {
    SaveGameData save;
    save.date = FormatDate(now, "%a, %d %b %Y");
    save.time = FormatDate(now, "%H:%M:%S");
    save.gameName = fmt::format("{0} {1}", save.date, save.time);
    save.PlayerStatics = match.apiPlayerStats;
    // Board and display data are kept apart from the player data in a running match, so they are
    // put into the copy here. The display data carries the marks of removed seats.
    save.PlayerStatics.gameBoardState = match.recorder->gameBoardState;
    save.PlayerStatics.modeDataArray = match.defaultPlayerData;
    return save;
}

}  // namespace

void SaveGameBV::OnCreate() {
    Find<Button>("Parent/BtnYes").onClick.Add(this, &SaveGameBV::OnClickYes);
    Find<Button>("Parent/BtnNo").onClick.Add(this, &SaveGameBV::OnClickNo);
}

void SaveGameBV::OnEnable() {
    // A resumed game offers the name it was saved under. If there is none, the field is empty and
    // the placeholder below shows.
    Find<InputField>(kNameField).SetText(SavedGames::Run().currentGameName);
    // The save is named after this moment, which its placeholder shows, however long the dialog stays.
    shownAt = Service<Clock>().LocalNow();
    Find(kNameField).Find<Text>("Placeholder").SetText(Snapshot(InGame(), shownAt).gameName);
    BackKey().AddEscClickDelegate(this, &SaveGameBV::OnPressedBack);
}

void SaveGameBV::OnDisable() { BackKey().RemoveEscClickDelegate(this, &SaveGameBV::OnPressedBack); }

void SaveGameBV::OnClickYes() {
    SaveGameData save = Snapshot(InGame(), shownAt);
    // An empty field keeps the date and time from the snapshot as the name.
    if (const std::string& typed = Find<InputField>(kNameField).GetText(); !typed.empty())
        save.gameName = typed;
    const std::uint16_t resumedId = SavedGames::Run().currentGameId;
    // Id 0 means that the match was not resumed, and only then is a new id taken. Keeping the old
    // one lets Add find and replace an earlier save.
    save.gameId = resumedId != 0 ? resumedId : SavedGames::TakeId(InGame().GetGameMode());
    SavedGames::Add(std::move(save));
    // After saving, the match ends just as it does for No, with the advertisement and the menu.
    OnClickNo();
}

void SaveGameBV::OnClickNo() {
    Root().adController->ShowPostGameAd();
    InGame().inGameUIManager->ExitToMenu();
}

void SaveGameBV::OnPressedBack() { InGame().inGameUIManager->TransitionToState(INGAME_STATE::EXIT); }

void UISaveGame::OnCreate() {
    Find<Button>("ButtonSave").onClick.Add(this, &UISaveGame::OnClickSave);
    Find<Button>("ButtonDontSave").onClick.Add(this, &UISaveGame::Leave);
    // The name is taken over when editing ends, and OnClickSave uses that copy without reading the
    // field.
    Find<InputField>("InputFieldGameName").onEndEdit.Add(this, [this](const std::string& text) {
        gameName = text;
    });
}

void UISaveGame::OnClickSave() {
    SaveGameData save = Snapshot(InGame(), Service<Clock>().LocalNow());
    // Replaces the snapshot's time with a wider form, such as 14 : 05 : 09 for 14:05:09.
    save.time = FormatDate(Service<Clock>().LocalNow(), "%H : %M : %S");
    save.gameName = gameName;
    // In a mode that cannot be saved, the snapshot is dropped and the dialog still leaves.
    if (const GameMode mode = InGame().GetGameMode(); SavedGames::CanSave(mode))
        SavedGames::Of(mode).push_back(std::move(save));
    Leave();
}

void UISaveGame::Leave() {
    SetActive(false);
    InGame().inGameUIManager->ExitToMenu();
}

}  // namespace Tarvelo
