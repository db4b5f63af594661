// The root of the Snakes and Ladders match screen: the way into and out of a match, the popups and result
// screens that lie over the board, and online the watch on the connection. Reach it through
// GameControllerSNL::inGameUi().
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {
class ChatController;
class GiftScreen;
class UserProfileManager;
}  // namespace Tarvelo

namespace Tarvelo::SNL {

class BoardController;
class InGameController;
class Ui2pMP;
class Ui4p;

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

    // The name of the state's node.
    static std::string_view NameOf(InGameState state);

    // Enters the match that SNLConstants describes.
    void StartGame();
    // Hides the state being left, unless it is the game or `isPreviousOn` is set.
    void TransitionState(InGameState state, bool isPreviousOn = false);
    // Shows or hides the seats and buttons of the current mode.
    void SetGameUi(bool active);
    // Once a match.
    void ShowResultScreen();
    // An online table is told that the player leaves, unless the connection has timed out.
    void ExitToMenu(bool isTimerDisconnected);
    // Leaves the match but stays on this screen, for StartGame to follow.
    void ExitToNextGame() { LeaveMatch(true); }
    // Online, gives the focus to the player's own card.
    void SetSelection();

    // True for the first caller in each match, who is to book its result.
    bool ClaimResult() { return !std::exchange(isResultClaimed, true); }

    InGameController& inGameController() const;
    BoardController& board() const;
    Ui4p& ui4p() const;
    Ui2pMP& ui2pMp() const;
    ChatController& chatController() const;
    GiftScreen& giftScreen() const;
    UserProfileManager& userProfileManager() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Node& ScreenOf(InGameState state) const { return Find(NameOf(state)); }
    Routine ShowGameHelp();
    void HideGameHelp();
    void OnClickBack();
    void OnAutoLogout(const std::string& data);
    void LeaveMatch(bool tellServer);

    void CheckConnection();
    void Disconnected();
    Routine CountDown();
    void ResetDC();

    bool isResultClaimed = false;
    RoutineHandle helpRoutine;
    RoutineHandle disconnectRoutine;
};

}  // namespace Tarvelo::SNL
