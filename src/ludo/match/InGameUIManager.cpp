/*
 * Drives the match's screens from one table: a transition records the new state, puts the old
 * screen away and brings up the new one, locking or freeing the board on the way. Init prepares
 * this for a match and subscribes to outside events, and StartPlaying then hands control to the
 * turn handler in offline matches. Quitting, winning and a lost connection lead to a result screen
 * or to ExitToMenu, which undoes the subscriptions and resets the match.
 */
#include "ludo/match/InGameUIManager.h"

#include "ads/AdController.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/prefs/PlayerConstants.h"
#include "data/profile/BuddyRecords.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/table/TableInit.h"
#include "engine/base/DateTime.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "kit/Keyboard.h"
#include "ludo/match/InGameLoader.h"
#include "ludo/match/IngameTvButtonHandler.h"
#include "ludo/match/ResultHandler.h"
#include "ludo/pawn/Pawn.h"
#include "ludo/popups/InGamePopupsManager.h"
#include "ludo/turn/DiceHandler.h"
#include "ludo/turn/TurnHandler.h"
#include "menus/tutorial/CoachMarks.h"
#include "net/socket/SocketHandler.h"
#include "offline/local/LocalResultScreens.h"
#include "offline/local/RemovePlayers.h"
#include "offline/results/ComputerResults.h"
#include "online/ludo/InGameSocketWrapper.h"
#include "online/ludo/ResultScreenOnline.h"
#include "online/ludo/UndoHandeler.h"
#include "shell/Shell.h"
#include "social/chat/ChatController.h"
#include "social/gifts/GiftScreen.h"
#include "social/profile/UserProfileManager.h"

namespace Tarvelo {

REGISTER_COMPONENT(InGameUIManager);

using enum INGAME_STATE;

namespace {

// Stays means that the state leaves the board's input as it found it, not that it turns it on;
// only PLAY does that.
enum class Table { Stays, Locked };
enum class Entrance { Appears, Grows, Drops };

// One row of the state table. Leave and Enter read their behaviour from it, so a new screen
// normally needs a row here and no code of its own.
struct StateInfo {
    const char* name;
    // From "InGameUIManager"; null for a state without a screen.
    const char* screen = nullptr;
    Table board = Table::Stays;
    Entrance entrance = Entrance::Appears;
    // The part of the screen that makes the entrance.
    const char* movingPart = "";
};

// In the order of INGAME_STATE.
constexpr StateInfo kStates[]{
    {"NONE"},
    {"EXIT", "QuitGame", Table::Locked},
    {"SAVE_GAME", "SaveGame"},
    {"PLAY"},
    {"PAUSE"},
    {"VS_COM_LOSESCREEN", "../../CanvasResultScreens/VsComLoseScreen", Table::Locked},
    {"RESULT", "../../CanvasResultScreens/ResultScreen", Table::Locked},
    {"RESULT_LMP", "../../CanvasResultScreens/ResultScreenLMP", Table::Locked},
    {"RESULT_TEAMUP", "../../CanvasResultScreens/ResultScreenTeamUp", Table::Locked},
    {"RESULT_OMP", "../../CanvasResultScreens/ResultScreenOnline", Table::Locked},
    {"REMOVE_PLAYER", "RemovePlayers", Table::Locked},
    {"CHAT_SCREEN", "ChatScreen", Table::Locked, Entrance::Grows},
    {"GIFT_SCREEN", "GiftScreen", Table::Locked, Entrance::Drops, "ImgGiftBg"},
    {"USER_PROFILE", "UserProfileScreen", Table::Locked},
    {"REPORT_PLAYER", "ReportPlayerScreen"},
    {"BUDDY_REQUEST", "BuddyRequestPopUp", Table::Stays, Entrance::Drops},
    {"LEAVE_GAME", "LeaveGameScreen", Table::Locked},
    {"NEW_CHALLENGE", "../../CanvasPopups/NewChallengePopUp", Table::Stays, Entrance::Drops},
    {"UNDO_MESSAGE_SCREEN", "UndoMessageScreen", Table::Locked},
    {"INGAME_START", "InGameStart"},
    {"INGAME_STORE", "InGameStore", Table::Locked},
    {"INGAME_BUDDIES_STORE", "InGameBuddiesStoreScreen"},
    {"LAST_GAME_NOTICE", "LastGameNoticePopup"},
    {"WATCH_N_SPIN", "../../CanvasResultScreens/WatchNSpin"},
    {"MULTIPLAYER_HELP", "MultiplayerHelp", Table::Locked},
    {"TEAMUP_RULES", "LMPTeamUpRuleScreen", Table::Locked},
    {"NOT_ENOUGH_COINS", "NotEnoughCoins"},
    {"DAILY_LIMIT_POPUP", "DailyLimitPopup", Table::Locked},
};
// Catches a missing or surplus row, but not two rows in the wrong order, since InfoOf indexes by
// the enum's value alone.
static_assert(std::size(kStates) == static_cast<std::size_t>(DAILY_LIMIT_POPUP) + 1);

const StateInfo& InfoOf(INGAME_STATE state) { return kStates[static_cast<std::size_t>(state)]; }

// Leaving plays the opposite of the entrance. Anything but Grows is treated as a drop, so callers
// must sort out Appears beforehand.
void Slide(Node& part, Entrance entrance, bool isLeaving) {
    using enum ScreenAnimType;
    const ScreenAnimType type = entrance == Entrance::Grows
                                    ? (isLeaving ? BackwardScaleTransition : ForwardScaleTransition)
                                    : (isLeaving ? DownToTopTransition : TopToDownTransition);
    Screens().ScreenTransitionAnimation(part, type, LoadUnloadPanel::screenTransitionTime, isLeaving);
}

bool IsDuelWithComputer(const InGameController& match) {
    return match.GetGameMode() == GameMode::computer && match.apiPlayerStats.numberOfUsers == 2;
}

// Last place does not count as finishing: among four active users a winnerNumber of 3 passes and 4
// does not. Users without a place must therefore hold a number that is not below the count.
bool HasPersonFinished(const InGameController& match) {
    return match.activeUsers.front()->winnerNumber < std::ssize(match.activeUsers);
}

bool IsLocal(GameMode mode) { return mode == GameMode::local || mode == GameMode::localTeamUp; }

}  // namespace

const char* NameOf(INGAME_STATE state) { return InfoOf(state).name; }

void InGameUIManager::OnCreate() {
    instance = this;
    Find<Button>("../BackButton/BtnBack").onClick.Add(this, &InGameUIManager::AskToQuit);
    Find<Button>("../BtnRemovePlayers").onClick.Add(this, [this] { OpenFromPlay(REMOVE_PLAYER); });
    Find<Button>("../BtnTUHelp").onClick.Add(this, [this] { OpenFromPlay(TEAMUP_RULES); });
}

// Asking for the screen of a state such as PLAY is a programming error and throws; CurrentScreen
// tests for that first and returns null instead.
Node& InGameUIManager::ScreenOf(INGAME_STATE state) const {
    if (!InfoOf(state).screen) throw std::logic_error(fmt::format("{} has no screen", NameOf(state)));
    return Find(InfoOf(state).screen);
}

const Node* InGameUIManager::CurrentScreen() const {
    return InfoOf(currState).screen ? &ScreenOf(currState) : nullptr;
}

TutorialInGameController& InGameUIManager::Tutorial() const {
    return Find<TutorialInGameController>("TutorialInGame");
}

void InGameUIManager::TransitionToState(INGAME_STATE state) {
    Log::Debug("UI STATE : {0}", NameOf(state));
    previousState = currState;
    // currState already holds the new state while Leave runs, and Leave depends on it to see where
    // the match is heading. Going from PLAY to EXIT, Leave gets PLAY, which has no screen, and
    // Enter then locks the board and shows the quit popup.
    Leave(std::exchange(currState, state));
    Enter(state);
}

INGAME_STATE InGameUIManager::StateUnderPopup() const {
    // This reads previousState, so it is right only after the popup's own transition. A popup over
    // RESULT goes back to RESULT, while one opened from the chat goes back to PLAY.
    return IsResult(previousState) || previousState == WATCH_N_SPIN ? previousState : PLAY;
}

void InGameUIManager::OpenFromPlay(INGAME_STATE state) {
    if (currState == PLAY) TransitionToState(state);
}

void InGameUIManager::Leave(INGAME_STATE state) {
    const StateInfo& info = InfoOf(state);
    // The online result screen stays visible beneath the spin offer.
    if (!info.screen || (state == RESULT_OMP && currState == WATCH_N_SPIN)) return;
    Node& screen = ScreenOf(state);
    // Heading for NONE, even animated screens vanish at once, because the match is being torn down
    // or restarted.
    if (info.entrance == Entrance::Appears || currState == NONE) return screen.SetActive(false);

    // The keys go to the board meanwhile, since the screen's controls go with it.
    screen.SetClosing(true);
    Slide(screen.Find(info.movingPart), info.entrance, true);
    Invoke(LoadUnloadPanel::screenTransitionTime, [this, state] {
        // If the same state was entered again during the slide, its screen is in use and must not
        // be hidden.
        if (currState != state) ScreenOf(state).SetActive(false);
    });
}

void InGameUIManager::Enter(INGAME_STATE state) {
    const StateInfo& info = InfoOf(state);
    // States that are neither PLAY nor Locked keep what was set before. SAVE_GAME reached from
    // EXIT therefore stays locked, as EXIT locked the board.
    if (state == PLAY || info.board == Table::Locked)
        InGame().tvBtnHandler->SwitchInteractable(state == PLAY);
    // Clearing the whole table also hides screens that are not the one just left, such as a result
    // screen under the spin offer or one still sliding away.
    if (state == NONE) {
        for (const StateInfo& other : kStates) {
            if (other.screen) Find(other.screen).SetActive(false);
        }
    }
    if (!info.screen) return;
    // Opened again as it slides away, it opens afresh, and its controls take the focus as they do.
    if (ScreenOf(state).IsClosing()) ScreenOf(state).SetActive(false);
    ScreenOf(state).SetActive(true);
    if (info.entrance == Entrance::Appears) return;
    Node& part = ScreenOf(state).Find(info.movingPart);
    part.SetActive(true);
    Slide(part, info.entrance, false);
}

void InGameUIManager::Init() {
    InGameController& match = InGame();
    TransitionToState(PLAY);
    // A restart runs Init again without going through ExitToMenu, so old subscriptions are dropped
    // first; otherwise one back key press would be handled twice.
    RemoveExternalListeners();
    BackKey().AddEscClickDelegate(this, &InGameUIManager::OnClickBack);
    Bus().onAutoLogout.Add(this, &InGameUIManager::OnAutoLogout);
    Pawn::onSpawnPawn.Add(this, &InGameUIManager::OnSpawnPawn);

    if (match.GetGameMode() == GameMode::local && match.apiPlayerStats.numberOfUsers > 2)
        ScreenOf(REMOVE_PLAYER).Get<RemovePlayers>().Init(match.isGameLoadFromPreviousGame);
    ShowInGameUI(true);
    if (match.IsServerGame()) InitOnline();
    Sounds().StopBgMusic();
    // A resumed online table skips the start strip and stays in PLAY.
    if (!match.IsServerGame() || !GamePlayPrefs::GetTableInit().isResumed) TransitionToState(INGAME_START);

    if (match.GetGameMode() != GameMode::computer) Root().adController->HideBanner(AdType::BANNER);
    // The dice and token hints belong to duels with the computer. Other matches register both as
    // shown, so they end here only for a duel.
    if (IsDuelWithComputer(match)) return;
    TutorialInGameController::RegisterAsTutorialShown(TUT_INGAME_SCREENS::DiceRoll);
    TutorialInGameController::RegisterAsTutorialShown(TUT_INGAME_SCREENS::TokenPick);
}

void InGameUIManager::InitOnline() {
    // The connection may already be down, in which case no event announces it and the countdown
    // has to be started by hand.
    if (!Root().socketHandler->IsSocketConnected(false)) Disconnected();
    ScreenOf(USER_PROFILE).Get<UserProfileManager>().Init();
    auto& chat = ScreenOf(CHAT_SCREEN).Get<ChatController>();
    chat.arePlayersBuddies = false;
    chat.Init();
    ScreenOf(GIFT_SCREEN).Get<GiftScreen>().Init();
    // Undos used before a resume still count, so only a new table starts from zero.
    if (!GamePlayPrefs::GetTableInit().isResumed) GamePlayPrefs::SetUndoCounter(0);
    ScreenOf(UNDO_MESSAGE_SCREEN).Get<UndoHandeler>().Init();
    SocketEventReceiver::onSocketConnected.Add(this, &InGameUIManager::ResetDC);
    SocketEventReceiver::onSocketDisconnected.Add(this, &InGameUIManager::Disconnected);
}

void InGameUIManager::RemoveExternalListeners() {
    BackKey().RemoveEscClickDelegate(this, &InGameUIManager::OnClickBack);
    SocketEventReceiver::onSocketConnected.RemoveAll(this);
    SocketEventReceiver::onSocketDisconnected.RemoveAll(this);
    Bus().onAutoLogout.RemoveAll(this);
    Pawn::onSpawnPawn.RemoveAll(this);
}

void InGameUIManager::ShowInGameUI(bool isShown) {
    const GameMode mode = InGame().GetGameMode();
    // The prizes of an online table head the match: one winner at a table of two, two places otherwise.
    const bool isTableOfTwo = GamePlayPrefs::GetTableInit().GetTotalPlayers() == 2;
    Find("../BackButton/TopPanel").SetActive(isShown && IsOnline(mode) && isTableOfTwo);
    Find("../BackButton/TopPanel4p").SetActive(isShown && IsOnline(mode) && !isTableOfTwo);
    Find("../BackButton").SetActive(isShown);
    Find("../GamePlay/RootCountBtn").SetActive(isShown);
    Find("../BtnRemovePlayers").SetActive(isShown && mode == GameMode::local && RemovePlayerButtonState());
    Find("../BtnTUHelp").SetActive(isShown && mode == GameMode::localTeamUp);
    Find("../PawnDebug").SetActive(isShown && InGame().enablePawnDebug);
}

bool InGameUIManager::RemovePlayerButtonState() const {
    const auto gone = std::ranges::count(InGame().activeUsers, UserState::LEFT, &User::state);
    // The button needs more than two players still in the match: with four players, one departure
    // leaves three and keeps it, and a second leaves two and hides it.
    return InGame().apiPlayerStats.numberOfUsers - gone > 2;
}

void InGameUIManager::StartPlaying() {
    InGameController& match = InGame();
    TransitionToState(PLAY);
    // Online matches return from this branch without activating a user; only offline turns are
    // started from here.
    if (match.IsServerGame()) {
        if (GamePlayPrefs::GetTableInit().bUndo == 0) return;
        ShowTutorial(TUT_INGAME_SCREENS::Undo);
        StartRoutine(CloseUndoTutorial());
        return;
    }
    // A stored game may have nobody left to play.
    if (match.resultHandler->GameOverCheck()) return match.resultHandler->EndGame();
    if (IsDuelWithComputer(match)) ShowTutorial(TUT_INGAME_SCREENS::DiceRoll);
    match.turnHandler->ActivateUser();
    // Comes last because it may replace PLAY with the limit popup, by which time the first turn
    // has been started.
    if (match.GetGameMode() == GameMode::computer) CheckForTempChipsLimitPopup();
}

void InGameUIManager::ShowTutorial(TUT_INGAME_SCREENS screen) {
    if (IsTutorialShown(screen)) return;
    Tutorial().SetActive(true);
    Tutorial().ShowScreen(screen);
}

Routine InGameUIManager::CloseUndoTutorial() {
    constexpr float kSeconds = 10;
    co_await Seconds(kSeconds);
    InGame().tvBtnHandler->CloseTutorial(TUT_INGAME_SCREENS::Undo);
}

void InGameUIManager::OnSpawnPawn(int seat) {
    // The flag is exchanged only after the first two tests pass, so a spawn at another seat or in
    // another mode does not use up the hint.
    if (seat == 0 && IsDuelWithComputer(InGame()) && !std::exchange(isTokenPickTutShown, true))
        ShowTutorial(TUT_INGAME_SCREENS::TokenPick);
}

void InGameUIManager::CheckForTempChipsLimitPopup() {
    constexpr int kHeadroom = 250;
    // The popup appears once the chips come within 250 of the limit: with a limit of 1000, 750
    // returns and 751 goes on. Widening to 64 bits keeps the subtraction from overflowing.
    if (PlayerConstants::ChipsToAdd.Value() <= std::int64_t{Profile().nTempChipsLimit} - kHeadroom) return;
    const DateTime now = Service<Clock>().LocalNow();
    const std::optional<ParsedDate> lastShown = ParseDate(PlayerConstants::ShowTempChipsLimitOverPopup.Get());
    // Shown at most once in 24 hours. A stored date that cannot be parsed counts as never shown.
    // Both times are local, as the text saved below is written from the local clock.
    if (lastShown && now - lastShown->asWritten < std::chrono::days(1)) return;
    TransitionToState(DAILY_LIMIT_POPUP);
    PlayerConstants::ShowTempChipsLimitOverPopup.Set(GeneralDateText(now));
}

void InGameUIManager::OnClickBack() {
    // A screen of the menus' can lie over the match, such as a server's notice, and then the key is meant
    // for that.
    if (Screens().currState != UiScreenState::GameState) return;
    const auto isRolling = [](const User* user) {
        return user->diceHandler->currDiceState == DiceHandler::DiceState::playing;
    };
    // Online the rolling dice do not hold up the key. AskToQuit makes the final check that the
    // match is in PLAY.
    if (InGame().IsServerGame() || std::ranges::none_of(InGame().activeUsers, isRolling)) AskToQuit();
}

void InGameUIManager::AskToQuit() {
    // A player who has already won online has nothing to abandon, so the results come up in place
    // of the quit question.
    if (currState == PLAY) HasWonOnline() ? ShowResultScreen(InGame().activeUsers) : TransitionToState(EXIT);
}

void InGameUIManager::OnApplicationFocus(bool hasFocus) {
    if (hasFocus && currState == PLAY && HasWonOnline()) ShowResultScreen(InGame().activeUsers);
}

bool InGameUIManager::HasWonOnline() const {
    const TableInitPlayerData* local = GamePlayPrefs::GetTableInit().GetUser();
    // Without a local player in the table data the answer is false, so the usual quit popup
    // appears.
    return InGame().IsServerGame() && local && local->GetCurrStatus() == TableInitPlayerData::Status::Won;
}

// Local modes only move on to the save question, and nothing is torn down yet. Against the
// computer, a person who has already finished sees the results first; the remaining cases go to
// the menu, after telling the server if online.
void InGameUIManager::ModeCheckForQuit(GameMode mode) {
    if (IsLocal(mode)) return TransitionToState(SAVE_GAME);
    if (mode == GameMode::computer && HasPersonFinished(InGame())) return QuitAfterFinishing();
    if (IsOnline(mode)) InGame().requestHandler->LeaveGame();
    ExitToMenu();
}

void InGameUIManager::QuitAfterFinishing() {
    InGameController& match = InGame();
    match.turnHandler->Stop();
    // The results are filled in before the loop marks the other users inactive, so they are built
    // from the states the match really ended with. As the person has finished, a duel gets the
    // RESULT screen here too.
    ShowResultScreen(match.activeUsers);
    for (User* user : match.activeUsers) {
        if (user->id != 0) user->state = UserState::INACTIVE;
    }
}

void InGameUIManager::OnAutoLogout(const std::string& /*message*/) {
    // Local matches carry on through a logout; other modes quit as if the player had confirmed it.
    if (!IsLocal(InGame().GetGameMode())) ModeCheckForQuit(InGame().GetGameMode());
}

void InGameUIManager::ShowResultScreen(const std::vector<User*>& players) {
    const GameMode mode = InGame().GetGameMode();
    // The transition comes first, so the screen is already active when its data is set.
    const auto open = [this](INGAME_STATE state) -> Node& {
        TransitionToState(state);
        return ScreenOf(state);
    };
    ShowInGameUI(false);
    if (IsOnline(mode)) {
        open(RESULT_OMP).Get<ResultScreenOnline>().SetData(players, mode);
    } else if (mode == GameMode::local) {
        open(RESULT_LMP).Get<ResultScreenLMP>().SetData(players);
    } else if (mode == GameMode::localTeamUp) {
        // In a duel, the person at place 1 of 2 has finished and gets RESULT; at place 2 the lose
        // screen opens, which takes no data.
        open(RESULT_TEAMUP).Get<ResultScreenTeamUp>().SetData(players);
    } else if (players.size() == 2 && !HasPersonFinished(InGame())) {
        open(VS_COM_LOSESCREEN);
    } else {
        open(RESULT).Get<BV::ResultScreen>().SetData(players);
    }
    PlayerConstants::WatchVideoTutAfterWin.Set(1);
}

void InGameUIManager::RestartGame() {
    TransitionToState(NONE);
    // LoadGame appends to activeUsers, so the reset has to come before it.
    InGame().Reset();
    InGame().loader->LoadGame();
}

void InGameUIManager::ExitToMenu() {
    InGameController& match = InGame();
    // Stops the disconnect countdown, which would otherwise run on and call this method again from
    // the menu.
    ResetDC();
    RemoveExternalListeners();
    if (Find("TutorialInGame").IsActive()) Tutorial().OnClickBtnClose();
    PlayerDataHandler::GetPlayerBuddyData().buddyChallengeSentList.clear();
    ShowInGameUI(false);
    TransitionToState(NONE);
    match.Reset();
    if (match.IsServerGame()) {
        ScreenOf(USER_PROFILE).Get<UserProfileManager>().RemoveListners();
        ScreenOf(GIFT_SCREEN).Get<GiftScreen>().RemoveListeners();
        auto& undo = ScreenOf(UNDO_MESSAGE_SCREEN).Get<UndoHandeler>();
        undo.RemoveListners();
        undo.SwitchUndoOn();
        // Takes down the loading cover that LoadGame raised, in case the player leaves before the
        // match has begun.
        match.popupsManager->ShowLoading({}, false);
    }
    match.SetActive(false);
    Screens().TransitionToSingleState(UiScreenState::MainMenu);
    Sounds().PlayBgMusic();
}

void InGameUIManager::LeaveForChallenge() {
    InGameController& match = InGame();
    // Taken before the match is reset, because the listeners are dealt with only afterwards.
    const bool isOnline = match.IsServerGame();
    match.requestHandler->LeaveGame();
    ShowInGameUI(false);
    match.Reset();
    // The room must not take the left match for its table.
    GamePlayPrefs::GetTableInit() = {};
    BackKey().RemoveEscClickDelegate(this, &InGameUIManager::OnClickBack);
    if (!isOnline) return;
    ScreenOf(USER_PROFILE).Get<UserProfileManager>().RemoveListners();
    ScreenOf(GIFT_SCREEN).Get<GiftScreen>().RemoveListeners();
    ScreenOf(UNDO_MESSAGE_SCREEN).Get<UndoHandeler>().RemoveListners();
}

void InGameUIManager::Disconnected() {
    Find("DisconnectPanel").SetActive(true);
    Find("DisconnectPanel/TxtDcTimer").SetActive(false);
    // A second disconnect replaces the running countdown, so the wait starts over at 90 seconds.
    RestartRoutine(dcWifiRoutine, CountDownDisconnect());
}

void InGameUIManager::ResetDC() {
    dcWifiRoutine.Stop();
    Find("DisconnectPanel").SetActive(false);
}

Routine InGameUIManager::CountDownDisconnect() {
    constexpr int dcTimeOut = 90;
    constexpr int kCountFrom = 60;
    if (Screens().currState != UiScreenState::GameState) co_return;
    auto& timer = Find<Text>("DisconnectPanel/TxtDcTimer");
    // Each pass lasts one second, two half-second blinks of the icon. The number stays hidden from
    // 90 to 61 and appears at 60, so a short dropout shows the panel without a figure.
    for (int secondsLeft = dcTimeOut; secondsLeft > 0; --secondsLeft) {
        timer.SetActive(secondsLeft <= kCountFrom);
        timer.SetText(std::to_string(secondsLeft));
        for (const bool isLit : {true, false}) {
            Find("DisconnectPanel/ImgWifi").SetActive(isLit);
            co_await Seconds(0.5);
        }
    }
    // Set before leaving, since ExitToMenu stops this very routine through ResetDC; nothing that
    // matters may follow that call.
    GamePlayPrefs::Run().isConnectionLost = true;
    ExitToMenu();
}

int InGameUIManager::GetKeyboardSize() {
    // The covered height is in stage units, so it becomes a share before it is scaled to pixels:
    // 300 of a 1000-unit stage is 0.3, or 600 pixels on a screen 2000 high.
    const float share = Root().Find<KeyboardHost>("TextEntry").CoveredHeight() / Display::kStageSize.y;
    return static_cast<int>(share * Service<Display>().ScreenSize().y);
}

}  // namespace Tarvelo
