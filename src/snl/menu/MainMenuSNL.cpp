/*
 * Drives the menu from button presses to the next screen. A press on a mode card goes through
 * ChooseMode, which stores the mode for the run; the computer mode then starts at once, the local
 * one opens the player selection, and both online modes pass StartGate. The gate starts the
 * coroutine CheckConnectionStatus, which waits for the socket, asks the server about a running
 * game and opens a lobby or the resume popup by the answer. Listeners added in OnEnable are taken
 * off in OnDisable, which also ends a gate still in progress.
 */
#include "snl/menu/MainMenuSNL.h"

#include "ads/AdController.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/static/GameDataHandler.h"
#include "data/table/OnlinePlayerCount.h"
#include "economy/wallet/InventoryManager.h"
#include "engine/base/Strings.h"
#include "engine/ui/Graphics.h"
#include "menus/main/MenuActions.h"
#include "menus/main/ModeCard.h"
#include "menus/main/ProfileStrip.h"
#include "net/InternetChecker.h"
#include "net/login/LoginManager.h"
#include "net/socket/SocketHandler.h"
#include "online/lobby/PlayerCountHandler.h"
#include "shell/Shell.h"
#include "shell/focus/ButtonAnimation.h"
#include "shell/root/GameControllers.h"
#include "shell/services/AnalyticsManager.h"
#include "shell/services/ShareGameManager.h"
#include "snl/SNLConstants.h"
#include "snl/match/InGameUi.h"

namespace Tarvelo::SNL {

REGISTER_COMPONENT(MainMenuSNL);

using namespace SNLConstants;

namespace {

// False, with nothing changed, when another screen has opened since the press.
bool ChooseMode(GameMode mode) {
    if (Screens().currState != UIState::MainMenu) return false;
    MenuActions::ShowBannerIfAvailable();
    Run().currentGameMode = mode;
    // A local match gets its count from the selection screen that opens next; the other modes
    // start from two players, whatever a local match has left in the run.
    if (mode != GameMode::local) Run().CurrentPlayerCount = GamePlayerCount::P2;
    return true;
}

void OnClickComputer() {
    if (ChooseMode(GameMode::computer)) GameControllerSNL::GetInstance()->inGameUi().StartGame();
}

void OnClickLMP() {
    if (ChooseMode(GameMode::local)) OpenScreen(UIState::LMPPlayerSelection);
}

void OnClickSetting() {
    PlayClick();
    MenuActions::ShowBannerIfAvailable();
    OpenScreen(UIState::SettingsScreen);
}

void OnClickStore() {
    // Without a ready store the press ends here, before the click sound, the screen and the log
    // entry.
    if (!MenuActions::CheckStoreIsReady()) return;
    PlayClick();
    OpenScreen(UIState::StoreSNL, FooterIs::Hidden);
    Root().analyticsManager->LogEvent("store", "Store", 1);
}

}  // namespace

Text& MainMenuSNL::txtCoinValue() const { return imgCoin().Find<Text>("TxtCoinValue"); }
ProfileStrip& MainMenuSNL::Strip() const { return Find<ProfileStrip>("ObjectsOnTop/BtnProfileImageButton"); }

void MainMenuSNL::OnCreate() {
    computer = &Find<ModeCard>("ObjectsOnMiddle/ComputerMode");
    local = &Find<ModeCard>("ObjectsOnMiddle/LocalMultiplayerMode");
    online = &Find<ModeCard>("ObjectsOnMiddle/OnlineMode");
    friends = &Find<ModeCard>("ObjectsOnMiddle/PlayewithfriendMode");
    // The cards must be found before this call, which reads their buttons through the pointers.
    AddModeListeners();
    AddButtonListeners();
    Strip().filled.Add(this, &MainMenuSNL::SetChipsOnUI);
    Root().analyticsManager->LogScreen("mode_count", "Main_Menu_SL", 1);
    Root().loginManager->onWaitingForLogin.Add(this, &MainMenuSNL::DisableGreenDot);
}

void MainMenuSNL::AddModeListeners() {
    const auto bind = [this](Button& button, auto action) {
        ButtonAnimation::Wrap(this, button, action, ButtonAnimation::Press::Bounce);
    };
    bind(computer->GetButton(), OnClickComputer);
    bind(local->GetButton(), OnClickLMP);
    bind(online->GetButton(), &MainMenuSNL::OnClickOMP);
    bind(friends->GetButton(), &MainMenuSNL::OnClickPMP);
    bind(Find<Button>("ObjectsOnMiddle/BtnSetting"), OnClickSetting);
}

void MainMenuSNL::AddButtonListeners() {
    const auto bind = [this](const char* path, auto action) { Find<Button>(path).onClick.Add(this, action); };
    bind("ObjectsOnTop/BtnStore", OnClickStore);
    bind("ObjectsOnTop/BtnBuddy", MenuActions::OpenBuddies);
    bind("ObjectsOnMiddle/BtnLeaderBoard", MenuActions::OpenLeaderboard);
    bind("ObjectsOnMiddle/BtnBv", &MainMenuSNL::OnClickBV);

    const auto bindWithClick = [&](const char* path, auto action) {
        // Two listeners go on the same button, the click sound first and then the action.
        bind(path, PlayClick);
        bind(path, action);
    };
    bindWithClick("ObjectsOnTop/BtnProfileImageButton", [] { OpenScreen(UIState::PlayerStatisticsPopup); });
    bindWithClick("ObjectsOnTop/BtnRemoveAds", [] { OpenScreen(UIState::PurchaseAdsPopup); });
    bindWithClick("ObjectsOnFooter/SpinWheel", [] { OpenScreen(UIState::SpinWheelUIScreen); });
    bindWithClick("ObjectsOnMiddle/BtnFb", MenuActions::OpenSocialPage);
    bindWithClick("ObjectsOnMiddle/BtnRate", MenuActions::OpenStorePage);
    bindWithClick("ObjectsOnMiddle/BtnShare", [] { Root().shareGameManager->OnShare(); });
}

void MainMenuSNL::OnEnable() {
    Bus().onPlayerInventoryUpdate.Add(this, &MainMenuSNL::SetChipsOnUI);
    // The lambda is added under this object as owner, so RemoveAll(this) in OnDisable takes it off
    // as well. It hands the reply to runningGame, on which CheckConnectionStatus is waiting.
    Bus().onCheckRunningGameEvent.Add(this,
                                      [this](const std::string& response) { runningGame.Hear(response); });
    PlayerCountHandler::playerCountSetEvent.Add(this, &MainMenuSNL::ShowPlayerCountText);
    BackKey().AddEscClickDelegate(this, &MainMenuSNL::OnClickBV);
    MenuActions::FetchLeaderboardPrizes();
    // Asked for directly as well, since the event is not heard while the menu is disabled.
    ShowPlayerCountText();
    MenuActions::HideBanners();
    Find("ObjectsOnTop/BtnRemoveAds").SetActive(Profile().eNoAds != 1);
    // The flag is read and cleared in one step, so one lost connection opens the popup once and
    // not at each return to the menu.
    if (std::exchange(GamePlayPrefs::Run().isConnectionLostSnl, false))
        OpenScreen(UIState::ConnectionLostPopup);
}

void MainMenuSNL::OnDisable() {
    Bus().onPlayerInventoryUpdate.RemoveAll(this);
    Bus().onCheckRunningGameEvent.RemoveAll(this);
    PlayerCountHandler::playerCountSetEvent.RemoveAll(this);
    BackKey().RemoveEscClickDelegate(this, &MainMenuSNL::OnClickBV);
    // A stopped routine never reaches its own ShowLoading(false), so the loading state is cleared
    // by hand below, and the open question is dropped with it.
    connectionRoutine.Stop();
    runningGame.Forget();
    ShowLoading(false);
}

void MainMenuSNL::SetChipsOnUI() {
    txtCoinValue().SetText(FormatAmount(Root().inventoryManager->GetCoins()));
}
void MainMenuSNL::DisableGreenDot() { Strip().ShowConnected(false); }
void MainMenuSNL::EnableGreenDot() { Strip().ShowConnected(true); }

void MainMenuSNL::ShowPlayerCountText() {
    computer->ShowPlayerCount(&OnlinePlayerCount::SnLVsComp);
    local->ShowPlayerCount(&OnlinePlayerCount::SnLLMP);
    online->ShowPlayerCount(&OnlinePlayerCount::s);
    friends->ShowPlayerCount(&OnlinePlayerCount::sp);
}

void MainMenuSNL::OnClickBV() {
    PlayClick();
    if (const int interval = GameDataHandler::Get_AdSnl2Ludo(); interval >= 1) {
        // The counter runs round from 0 to interval - 1, and the ad comes when it returns to 0.
        // With an interval of 3 and a stored 0, the presses give 1, 2 and 0, so the third one
        // shows the ad; an interval of 1 shows it each time. Below 1 there is no ad and the
        // counter stays as it is.
        const int counter = (GamePlayPrefs::gameSwitchCounter.Get() + 1) % interval;
        GamePlayPrefs::gameSwitchCounter.Set(counter);
        if (counter == 0) Root().adController->ShowPostGameAd();
    }
    Root().TransitToGame(Games::LUDO);
}

void MainMenuSNL::StartGate(GameMode mode) {
    // The connection is checked first, so without internet the stored mode and player count do not
    // change.
    if (!InternetChecker::IsInternetAvailable(true) || !ChooseMode(mode)) return;
    const Callback<> toPublic{this, &MainMenuSNL::OnClickOMP};
    const Callback<> toPrivate{this, &MainMenuSNL::OnClickPMP};
    const bool isPrivate = mode == GameMode::privateMP;
    // The first callback repeats the mode just chosen, and the second is the other online mode.
    OnlineGate::RepeatOnReconnect(isPrivate ? toPrivate : toPublic, isPrivate ? toPublic : toPrivate);
    // A new press replaces a wait that is still running, so two gates do not run side by side.
    RestartRoutine(connectionRoutine, CheckConnectionStatus());
}

Routine MainMenuSNL::CheckConnectionStatus() {
    // The connection-lost popup starts the gate while it is still closing, when no screen could open.
    while (Screens().isInTransition) co_await NextFrame();
    if (!OnlineGate::CheckOnlinePlayIsOpen(notificationOnUnderMaintainanceSNL)) co_return;

    // A request made before the socket is up would be dropped, and the button would seem dead.
    const SocketHandler& socket = *Root().socketHandler;
    // The wait adds up frame times and ends with the connection or at kSocketTimeOut, whichever
    // comes first. A socket that is already up skips the loop.
    for (float waited = 0; !socket.isConnected && waited < OnlineGate::kSocketTimeOut;
         waited += DeltaTime()) {
        ShowLoading(true);
        co_await NextFrame();
    }
    // After a timeout the menu stays open and the card can be pressed again.
    if (!socket.isConnected) co_return ShowLoading(false);

    Run().isGameResumed = true;
    ShowLoading(true);
    co_await runningGame.AskAndWait();
    ShowLoading(false);
    // With no answer nothing opens, and the player remains on the menu.
    if (runningGame.Answer()) OnCheckRunningGameEvent(*runningGame.Answer());
}

void MainMenuSNL::ShowLoading(bool isLoading) {
    // Both cards are set on each call: the chosen one shows the loading state and the other loses
    // it, which matters when the player changes from one online mode to the other during the wait.
    // False clears both.
    online->ShowLoading(isLoading && !IsMode(GameMode::privateMP));
    friends->ShowLoading(isLoading && IsMode(GameMode::privateMP));
}

void MainMenuSNL::OnCheckRunningGameEvent(const std::string& response) {
    using enum OnlineGate::RunningGame;
    const OnlineGate::RunningGame running = OnlineGate::ReadRunningGame(response);
    // An unreadable reply changes nothing and opens nothing.
    if (running == Unreadable) return;
    if (running == OfThisGame) return OpenScreen(UIState::ResumingPopup);
    // The stored table is emptied only when the server reports no running game. A result that is
    // none of the three tested here still leads to the lobby, with that table data kept.
    if (running == None) GamePlayPrefs::GetTableInit() = {};
    OpenScreen(IsMode(GameMode::privateMP) ? UIState::PMPLobbySelection : UIState::OMPLobbySelection);
}

}  // namespace Tarvelo::SNL
