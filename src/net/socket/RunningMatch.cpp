/*
 * Reports the mode of the match on screen, reading it from the controller of whichever game is
 * current.
 */
#include "net/socket/RunningMatch.h"

#include "ludo/match/InGameController.h"
#include "offline/sevenup/SUPIngameManager.h"
#include "shell/Shell.h"
#include "shell/root/GameControllers.h"
#include "snl/SNLConstants.h"

namespace Tarvelo {

std::optional<GameMode> RunningMatchMode() {
    const int matchState = StateOfCurrentGame(UiScreenState::GameState, UIState::InGameUi);
    // Seven Up counts as no match here, even if the state says that one is showing.
    if (Screens().currState != matchState || IsSevenUpShowing()) return std::nullopt;
    if (Root().currGameType == Games::SNL) return SNL::SNLConstants::Run().currentGameMode;
    return BV::GameController::GetInstance()->inGameController().GetGameMode();
}

}  // namespace Tarvelo
