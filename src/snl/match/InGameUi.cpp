/*
 * Leads the player into a match, through the popups over it and out again. StartGame clears old
 * screens and shows the game node, whose InGameController then calls back into SetGameUi for the
 * seats, the dice and the opening help. TransitionState is the switch between screens and records
 * the current and previous state. Online, a lost connection starts a countdown that ends in
 * ExitToMenu unless ResetDC stops it first. Every way out passes through LeaveMatch, which clears
 * the board and drops the handlers of the match.
 */
#include "snl/match/InGameUi.h"

#include "data/prefs/GamePlayPrefs.h"
#include "engine/ui/Controls.h"
#include "net/socket/SocketHandler.h"
#include "online/snl/SNLSocketWrapper.h"
#include "online/snl/Ui2pMP.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"
#include "snl/SNLConstants.h"
#include "snl/board/BoardController.h"
#include "snl/board/DiceController.h"
#include "snl/match/InGameController.h"
#include "snl/match/Ui4p.h"
#include "social/chat/ChatController.h"
#include "social/gifts/GiftScreen.h"
#include "social/profile/UserProfileManager.h"

namespace Tarvelo::SNL {

REGISTER_COMPONENT(InGameUi);

using namespace SNLConstants;

namespace {

// TotalScreens stands last in the enum, so its value is the number of real states.
constexpr int kStateCount = static_cast<int>(InGameState::TotalScreens);
constexpr float kHelpSeconds = 2;
constexpr int kDcTimeOut = 90;
constexpr int kDcCountShownFrom = 60;

}  // namespace

// The names follow the order of the enum, since the state's value is the index. A new state needs
// its name at the same place, or the later ones would find the wrong nodes. TotalScreens itself is
// out of range and makes at() throw.
std::string_view InGameUi::NameOf(InGameState state) {
    // clang-format off
    static constexpr std::array<std::string_view, kStateCount> kNames{
        "None", "Game", "ResultScreen", "ResultScreenLMP", "ResultScreenOnline", "WatchNSpin",
        "UserProfileScreenSNL", "MultiplayerHelp", "QuitGame", "ChatScreenSNL", "GiftScreenSNL",
        "LastGameNoticePopup", "ReportPlayerScreenSNL", "LeaveGameScreenSNL", "NewChallengePopUpSNL",
        "NotEnoughCoins", "IngameBuddiesStore"};
    // clang-format on
    return kNames.at(static_cast<std::size_t>(state));
}

InGameController& InGameUi::inGameController() const { return Find<InGameController>("Game"); }
BoardController& InGameUi::board() const { return Find<BoardController>("Game/Board"); }
Ui4p& InGameUi::ui4p() const { return Find<Ui4p>("Ui4p"); }
Ui2pMP& InGameUi::ui2pMp() const { return Find<Ui2pMP>("Ui2pMP"); }
ChatController& InGameUi::chatController() const { return Find<ChatController>("ChatScreenSNL"); }
GiftScreen& InGameUi::giftScreen() const { return Find<GiftScreen>("GiftScreenSNL"); }
UserProfileManager& InGameUi::userProfileManager() const {
    return Find<UserProfileManager>("UserProfileScreenSNL");
}

void InGameUi::OnCreate() {
    Find<Button>("BackButton/BtnBack").onClick.Add(this, &InGameUi::OnClickBack);
    // Each seat's button leads to the same DiceController, which rolls the die of its current
    // seat.
    for (const SeatDie& die : ui4p().Dice())
        die.button->onClick.Add(&board().Dice(), &DiceController::RollDice);
}

void InGameUi::OnEnable() {
    SocketEventReceiver::onSocketConnected.Add(this, &InGameUi::ResetDC);
    SocketEventReceiver::onSocketDisconnected.Add(this, &InGameUi::Disconnected);
    Bus().onAutoLogout.Add(this, &InGameUi::OnAutoLogout);
}

void InGameUi::OnDisable() {
    SocketEventReceiver::onSocketConnected.Remove(this, &InGameUi::ResetDC);
    SocketEventReceiver::onSocketDisconnected.Remove(this, &InGameUi::Disconnected);
    Bus().onAutoLogout.Remove(this, &InGameUi::OnAutoLogout);
    HideGameHelp();
}

void InGameUi::StartGame() {
    // Checked before anything changes, so a table that is already over leaves the screen as it
    // was.
    if (IsServerGame() && GamePlayPrefs::GetTableInit().GetCurrStatus() == TableInit::EStatusCode::Finished) {
        return Screens().ShowToast(Locale::This_game_is_over_Processing_r);
    }
    // Whatever the match before has left open would wake again with this screen.
    TransitionState(InGameState::None);
    // Lets ClaimResult answer true once more, for the new match.
    isResultClaimed = false;
    Screens().TransitionToSingleState(UIState::InGameUi);
    Screens().ShowFooter(false);
    // The change to None has just hidden the game node, so showing it here enables
    // InGameController afresh, and that starts the match.
    TransitionState(InGameState::Game);
    // Removing first keeps one registration even if no exit came before this start.
    BackKey().RemoveEscClickDelegate(this, &InGameUi::OnClickBack);
    BackKey().AddEscClickDelegate(this, &InGameUi::OnClickBack);
    // No disconnect event comes for a connection that was lost before, so the state is asked for
    // once here.
    CheckConnection();
}

void InGameUi::TransitionState(InGameState state, bool isPreviousOn) {
    // The game is left visible under a popup: going from Game to QuitGame hides nothing, and going
    // back hides only QuitGame. None is the exception and hides the game too, which makes
    // InGameController clear the board.
    previousState = std::exchange(currentState, state);
    if (previousState != InGameState::Game && !isPreviousOn) ScreenOf(previousState).SetActive(false);
    if (state == InGameState::None) {
        for (int i = 0; i < kStateCount; ++i) ScreenOf(static_cast<InGameState>(i)).SetActive(false);
        return;
    }
    ScreenOf(state).SetActive(true);
    if (state == InGameState::GiftScreenSNL) {
        Node& sheet = ScreenOf(state).Find("ImgGiftBg");
        sheet.SetPosition({});
        Screens().ScreenTransitionAnimation(sheet, ScreenAnimType::TopToDownTransition,
                                            LoadUnloadPanel::screenTransitionTime, false);
    }
}

void InGameUi::SetGameUi(bool active) {
    const bool isOnline = IsServerGame();
    if (active && isOnline) {
        chatController().Init();
        userProfileManager().Init();
        giftScreen().Init();
    }
    Find("BackButton/TopPanel").SetActive(isOnline);
    Find("BackButton").SetActive(active);
    Find("Ui2pMP").SetActive(active && isOnline);
    ui4p().SetActive(active && !isOnline);
    // Everything above also serves to hide; what follows belongs only to a match that begins.
    if (!active) return HideGameHelp();

    if (!isOnline) {
        ui4p().ShowPlayers();
        board().Dice().SetDice(ui4p().Dice());
    }
    RestartRoutine(helpRoutine, ShowGameHelp());
    Sounds().StopBgMusic();
    Sounds().PlaySFX(Sound::GAME_START);
}

Routine InGameUi::ShowGameHelp() {
    Find("InGameStart").SetActive(IsMode(GameMode::local));
    // The die is a word of the sentence: Hindi begins with it, and Arabic ends on the left.
    const LanguageType language = Root().localizationManager->currentLanguage;
    const bool isDieFirst = language == LanguageType::HI || language == LanguageType::AR;
    Find("GameHelp/Line/ImgDice").SetSiblingIndex(isDieFirst ? 0 : 1);
    Find("GameHelp").SetActive(true);
    co_await Seconds(kHelpSeconds);
    HideGameHelp();
}

// Ends the help early or after its two seconds. Stopping the routine also frees the back button,
// which OnClickBack refuses while it runs.
void InGameUi::HideGameHelp() {
    helpRoutine.Stop();
    Find("GameHelp").SetActive(false);
    Find("InGameStart").SetActive(false);
}

void InGameUi::OnClickBack() {
    const bool canQuit = !helpRoutine.IsRunning();
    // A buddy request can lie over the match, and then the key is meant for that.
    if (!canQuit || Screens().currState != UIState::InGameUi) return;
    PlayClick();
    // With a popup already open the click is heard, but the state stays.
    if (currentState == InGameState::Game) TransitionState(InGameState::QuitGame);
}

void InGameUi::ShowResultScreen() {
    const InGameState result = IsServerGame()            ? InGameState::ResultScreenOnline
                               : IsMode(GameMode::local) ? InGameState::ResultScreenLMP
                                                         : InGameState::ResultScreen;
    // A second call finds the result screen open and does nothing.
    if (ScreenOf(result).IsActive()) return;
    SetGameUi(false);
    TransitionState(result);
}

void InGameUi::ExitToMenu(bool isTimerDisconnected) {
    LeaveMatch(!isTimerDisconnected);
    TransitionState(InGameState::None);
    // A popup that is still sliding in would have the change refused, and leave an empty screen.
    Screens().CompleteTransitions();
    OpenScreenAtOnce(UIState::MainMenu);
}

void InGameUi::LeaveMatch(bool tellServer) {
    // Also ends the countdown, even when it is the countdown that called this through ExitToMenu.
    ResetDC();
    Sounds().PlayBgMusic();
    auto& protocol = Find<SNLSocketWrapper>("Game");
    if (IsServerGame()) {
        // The server is told before the table's data is emptied on the next line.
        if (tellServer) protocol.LeaveGame();
        GamePlayPrefs::GetTableInit() = {};
        userProfileManager().RemoveListners();
        giftScreen().RemoveListeners();
    }
    BackKey().RemoveEscClickDelegate(this, &InGameUi::OnClickBack);
    board().Dice().ClearEvents();
    board().ClearGame();
    protocol.StopAllRoutines();
}

void InGameUi::OnAutoLogout(const std::string& /*data*/) {
    // Players who share one device need no account, so a logout does not end their match.
    if (!IsMode(GameMode::local)) ExitToMenu(false);
}

void InGameUi::SetSelection() {
    if (IsServerGame()) ui2pMp().SelectOwnProfile();
}

void InGameUi::CheckConnection() {
    if (!Root().socketHandler->IsSocketConnected(false)) Disconnected();
}

void InGameUi::Disconnected() {
    if (!IsServerGame()) return;
    if (Button* die = board().Dice().DieButton()) die->SetInteractable(false);
    Find("Game/DisconnectPanel").SetActive(true);
    Find("Game/DisconnectPanel/TxtDcTimer").SetActive(false);
    // A further disconnect starts the count again from 90.
    RestartRoutine(disconnectRoutine, CountDown());
}

Routine InGameUi::CountDown() {
    if (Screens().currState != UIState::InGameUi) co_return;
    Node& wifi = Find("Game/DisconnectPanel/ImgWifi");
    Node& timer = Find("Game/DisconnectPanel/TxtDcTimer");
    // One pass shows and hides the icon for half a second each, so it lasts a second. The number
    // stays hidden for the first 30 passes and appears at 60.
    for (int left = kDcTimeOut; left > 0; --left) {
        timer.SetActive(left <= kDcCountShownFrom);
        SetPlainText(timer, std::to_string(left));
        for (const bool isShown : {true, false}) {
            wifi.SetActive(isShown);
            co_await Seconds(0.5);
        }
    }
    GamePlayPrefs::Run().isConnectionLostSnl = true;
    ExitToMenu(true);
}

// Runs when the connection is back and also as part of leaving, so it must do no harm when no
// countdown is running.
void InGameUi::ResetDC() {
    // Offline the connection never took the die away, but a popup may have.
    if (IsServerGame()) {
        chatController().arePlayersBuddies = false;
        if (Button* die = board().Dice().DieButton()) die->SetInteractable(true);
    }
    Find("Game/DisconnectPanel").SetActive(false);
    disconnectRoutine.Stop();
    HideGameHelp();
}

}  // namespace Tarvelo::SNL
