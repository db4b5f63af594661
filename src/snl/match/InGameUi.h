// The root of the Snakes and Ladders match screen. Reach it through GameControllerSNL::inGameUi().
// PENDING: the match
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo::SNL {

// The game, and what can lie over it. Each is shown by the node of its name.
enum class InGameState {
    None,
    Game,
    ResultScreen,
    ResultScreenLMP,
    ResultScreenOnline,
    WatchNSpin,
    UserProfileScreenSNL,
    MultiplayerHelp,
    QuitGame,
    ChatScreenSNL,
    GiftScreenSNL,
    LastGameNoticePopup,
    ReportPlayerScreenSNL,
    LeaveGameScreenSNL,
    NewChallengePopUpSNL,
    NotEnoughCoins,
    IngameBuddiesStore,
    TotalScreens
};

class InGameUi final : public Component {
public:
    InGameState currentState = InGameState::None;
    InGameState previousState = InGameState::None;

    // Enters the match that SNLConstants describes.
    void StartGame() {}
    void TransitionState(InGameState /*state*/, bool /*isPreviousOn*/ = false) {}
    void ExitToMenu(bool /*isTimerDisconnected*/) {}
};

}  // namespace Tarvelo::SNL
