// The state machine of the match's own screens and popups. The application's stays on GameState all the
// while. It also starts play, answers the back key, decides what quitting means in each mode, and shows
// the disconnect overlay of online matches.
#pragma once

#include <array>
#include "ludo/match/InGameController.h"

namespace Tarvelo {

class TutorialInGameController;

enum class INGAME_STATE {
    NONE,
    EXIT,
    SAVE_GAME,
    PLAY,
    PAUSE,
    VS_COM_LOSESCREEN,
    RESULT,
    RESULT_LMP,
    RESULT_TEAMUP,
    RESULT_OMP,
    REMOVE_PLAYER,
    CHAT_SCREEN,
    GIFT_SCREEN,
    USER_PROFILE,
    REPORT_PLAYER,
    BUDDY_REQUEST,
    LEAVE_GAME,
    NEW_CHALLENGE,
    UNDO_MESSAGE_SCREEN,
    INGAME_START,
    INGAME_STORE,
    INGAME_BUDDIES_STORE,
    LAST_GAME_NOTICE,
    WATCH_N_SPIN,
    MULTIPLAYER_HELP,
    TEAMUP_RULES,
    NOT_ENOUGH_COINS,
    DAILY_LIMIT_POPUP,
};
const char* NameOf(INGAME_STATE state);
constexpr bool IsResult(INGAME_STATE state) {
    return state >= INGAME_STATE::VS_COM_LOSESCREEN && state <= INGAME_STATE::RESULT_OMP;
}

enum class TUT_INGAME_SCREENS;

class InGameUIManager final : public MatchPart {
public:
    // Null until the first match of a Ludo scene.
    static InGameUIManager* GetInstance() { return instance; }

    INGAME_STATE currState = INGAME_STATE::NONE;
    // The state before the current one, which a popup over a result screen returns to.
    INGAME_STATE previousState = INGAME_STATE::NONE;

    void TransitionToState(INGAME_STATE state);
    // What a popup that has just opened over the match returns to: the result screen or the spin offer that
    // it covers, as they were, or else the play.
    INGAME_STATE StateUnderPopup() const;
    // The node that a state shows. Looking into it loads it.
    Node& ScreenOf(INGAME_STATE state) const;
    // The node that the current state shows; null for the play and the states that show none.
    const Node* CurrentScreen() const;
    TutorialInGameController& Tutorial() const;
    InGameController& Controller() const { return InGame(); }

    // For each new match, and once its start strip has ended.
    void Init();
    void StartPlaying();
    void ShowInGameUI(bool isShown);
    bool RemovePlayerButtonState() const;
    // Unless it has been shown before.
    void ShowTutorial(TUT_INGAME_SCREENS screen);
    void CheckForTempChipsLimitPopup();

    // The back key. It acts in PLAY alone, and offline not while a dice rolls.
    void OnClickBack();
    // What the quit popup's Yes does.
    void ModeCheckForQuit(GameMode mode);
    void ShowResultScreen(const std::vector<User*>& players);
    void RestartGame();
    void ExitToMenu();
    // Gives the match up for a challenge's private room: leaves the table, hides the HUD, resets the match
    // and forgets its stored table and back key; after an online match the profile popup, the gift screen and
    // the undo popup stop listening. Where the player goes next is the caller's.
    void LeaveForChallenge();

    // How many pixels of the screen's height the on-screen keyboard hides.
    static int GetKeyboardSize();

private:
    void OnCreate() override;
    void OnApplicationFocus(bool hasFocus) override;

    void OpenFromPlay(INGAME_STATE state);
    void Leave(INGAME_STATE state);
    void Enter(INGAME_STATE state);
    void InitOnline();
    void AskToQuit();
    void QuitAfterFinishing();
    bool HasWonOnline() const;
    void OnAutoLogout(const std::string& message);
    void OnSpawnPawn(int seat);
    Routine CloseUndoTutorial();

    void RemoveExternalListeners();
    void Disconnected();
    void ResetDC();
    Routine CountDownDisconnect();

    bool isTokenPickTutShown = false;
    RoutineHandle dcWifiRoutine;

    static inline Handle<InGameUIManager> instance;
};

}  // namespace Tarvelo
