#include "shell/root/RunningMatch.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Selection.h"
#include "ludo/match/InGameController.h"
#include "ludo/match/InGameUIManager.h"
#include "ludo/match/IngameTvButtonHandler.h"
#include "offline/sevenup/SUPIngameManager.h"
#include "online/snl/Ui2pMP.h"
#include "shell/Shell.h"
#include "shell/root/GameControllers.h"
#include "snl/SNLConstants.h"
#include "snl/board/BoardController.h"
#include "snl/board/DiceController.h"
#include "snl/match/InGameUi.h"

namespace Tarvelo {

namespace {

bool IsKnown(int state) { return state >= 0 && state < std::ssize(Root().screens); }

// The screen that `state` was opened from.
int Under(int state) { return Root().screens[state]; }

}  // namespace

std::optional<GameMode> RunningMatchMode() {
    const int matchState = StateOfCurrentGame(UiScreenState::GameState, UIState::InGameUi);
    if (ScreenUnderPopups() != matchState || IsSevenUpShowing()) return std::nullopt;
    if (Root().currGameType == Games::SNL) return SNL::SNLConstants::Run().currentGameMode;
    return BV::GameController::GetInstance()->inGameController().GetGameMode();
}

bool IsPushedPopup(int state) {
    if (Root().currGameType == Games::NONE) return false;
    return state == StateOfCurrentGame(UiScreenState::BuddyRequestPopUp, UIState::BuddyRequestPopUpSNL) ||
           state == StateOfCurrentGame(UiScreenState::NewChallengePopUp, UIState::NewChallengePopUpSNL);
}

int ScreenUnderPopups() {
    int state = Screens().currState;
    // Each popup lies over another screen, so the walk ends; the bound only guards against a broken link.
    for (std::size_t step = 0; step < Root().screens.size() && IsKnown(state) && IsPushedPopup(state); ++step)
        state = Under(state);
    return state;
}

void ClosePushedPopup(int state) {
    if (!IsKnown(state)) return;
    if (Screens().currState == state) {
        return Screens().TransitionToState(Screens().GetPreState(), true, false, true,
                                           ScreenAnimType::ForwardScaleTransition, true,
                                           LoadUnloadPanel::screenTransitionTime);
    }
    int above = Screens().currState;
    for (std::size_t step = 0; step < Root().screens.size() && IsKnown(above) && IsPushedPopup(above);
         ++step, above = Under(above)) {
        if (Under(above) != state) continue;
        Root().screens[above] = Under(state);
        if (state < std::ssize(Root().UIPanels)) {
            if (Node* panel = Root().UIPanels[state].Get()) panel->SetActive(false);
        }
        return;
    }
}

void GiveTheBoardItsFocus() {
    if (Root().currGameType == Games::SNL) {
        GameControllerSNL* snl = GameControllerSNL::GetInstance();
        if (!snl) return;
        SNL::InGameUi& match = snl->inGameUi();
        if (match.currentState != SNL::InGameState::Game) return;
        // Online the table's records place it, each turn as it starts.
        if (match.ui2pMp().IsLive()) return;
        // Offline, the die that waits for its player; on the computer's turn the player's die takes the
        // focus as the turn comes.
        if (Button* die = match.board().Dice().DieButton(); die && die->IsUsable()) die->Select();
        return;
    }
    BV::GameController* ludo = BV::GameController::GetInstance();
    if (!ludo) return;
    const InGameController& match = ludo->inGameController();
    if (!match.inGameUIManager || !match.tvBtnHandler) return;
    if (match.inGameUIManager->currState == INGAME_STATE::PLAY) return match.tvBtnHandler->FocusTurn();
    // One of the match's own screens lies over the board, such as its quit popup back from under a notice:
    // its controls take the focus, as a screen's do.
    if (const Node* screen = match.inGameUIManager->CurrentScreen()) {
        if (Selectable* first = Service<Selection>().FirstControl(screen)) first->Select();
    }
}

bool IsBeforeFirstScreen() {
    return Root().isSceneLoading ||
           Screens().currState == StateOfCurrentGame(UiScreenState::DefaultState, UIState::DefaultScreen);
}

void OpenForServer(int state) {
    Screens().CompleteTransitions();
    OpenScreen(state);
}

}  // namespace Tarvelo
