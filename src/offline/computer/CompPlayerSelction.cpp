/*
 * Keeps the number of players for a match against the computer in the stored set-up and shows it
 * on two toggles. Reads and writes go through VsComputerSetUp, which checks the stored record
 * first and puts the built-in one in its place if it can't be played. Showing the screen copies
 * the stored count to the toggles, and switching a toggle on writes its count back at once, so
 * Next has nothing left to save.
 */
#include "offline/computer/CompPlayerSelction.h"

#include "data/local/PrefasDataManager.h"
#include "engine/core/Resources.h"
#include "shell/Shell.h"
#include "shell/focus/ButtonAnimation.h"

namespace Tarvelo {

REGISTER_COMPONENT(CompPlayerSelction);

namespace {

constexpr std::array kPlayerCounts{2, 4};

// The list must hold seat 0 alone, because LoadPendingTokenColor appends seats 1 to 3 to it.
bool IsPlayable(const APIInGameData& setUp) {
    return setUp.gameMode == GameMode::computer && setUp.gameType == GameType::CLASSIC &&
           setUp.numberOfPawns == 4 && !setUp.gameBoardState && setUp.listOfUserData.size() == 1 &&
           setUp.numberOfUsers >= 2 && setUp.numberOfUsers <= 4;
}

}  // namespace

APIInGameData& VsComputerSetUp() {
    APIStoreGameStatics& stored = Root().prefabsDataManager->staticsOfVSComputerMode;
    // The test for an empty list has to come first, as the check after it reads element 0.
    if (stored.classicData.empty() || !IsPlayable(stored.classicData[0])) {
        Log::Warning("The stored set-up against the computer is unusable; using the built-in one");
        stored = FromJson<APIStoreGameStatics>(Resources::Text("DefaultData/VSComputer").value()).value();
    }
    return stored.classicData[0];
}

void CompPlayerSelction::OnCreate() {
    Find<Button>("BtnBack").onClick.Add(this, &CompPlayerSelction::OnClickBack);
    ButtonAnimation::Wrap(this, Find<Button>("ImgBg/BtnNext"), &CompPlayerSelction::OnClickNext);
    for (const int players : kPlayerCounts) {
        // Both toggles report when the choice moves from one to the other. Only the one going on
        // may write, or the one going off could store its own count last.
        ToggleOf(players).onValueChanged.Add(this, [players](bool isOn) {
            if (isOn) VsComputerSetUp().numberOfUsers = players;
        });
    }
}

void CompPlayerSelction::OnEnable() {
    BackKey().AddEscClickDelegate(this, &CompPlayerSelction::OnClickBack);
    LoadData();
}

void CompPlayerSelction::OnDisable() {
    BackKey().RemoveEscClickDelegate(this, &CompPlayerSelction::OnClickBack);
}

Toggle& CompPlayerSelction::ToggleOf(int players) const {
    return Find<Toggle>(players == 4 ? "ImgBg/ToggleGroup/TglFourPlayers"
                                     : "ImgBg/ToggleGroup/TglTwoPlayers");
}

void CompPlayerSelction::LoadData() {
    const int stored = VsComputerSetUp().numberOfUsers;
    for (const int players : kPlayerCounts) ToggleOf(players).SetIsOn(players == stored);
    ToggleOf(stored).Select();
}

void CompPlayerSelction::OnClickNext() { OpenScreen(UiScreenState::CompColorSelectionScreen); }

void CompPlayerSelction::OnClickBack() {
    PlayClick();
    GoBack();
}

}  // namespace Tarvelo
