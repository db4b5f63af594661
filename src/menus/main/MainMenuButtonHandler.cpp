/*
 * Connects the main menu's buttons and runs the checks that lie before online play. Both online
 * modes enter through StartGate, which starts one routine: it waits for screen changes to finish,
 * checks that online play is open, waits for the socket and, if a table id is stored, asks about
 * that match. The result is a lobby, the resume popup or no change of screen. isPrivate, set at
 * the press, decides which lobby opens and which card shows loading. Disabling the menu stops the
 * routine and drops the question.
 */
#include "menus/main/MainMenuButtonHandler.h"

#include "data/local/PrefasDataManager.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/static/GameDataHandler.h"
#include "data/table/OnlinePlayerCount.h"
#include "data/table/TableInit.h"
#include "economy/store/Store.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Input.h"
#include "menus/main/MenuActions.h"
#include "menus/main/ModeCard.h"
#include "net/InternetChecker.h"
#include "net/socket/SocketEventReceiver.h"
#include "net/socket/SocketHandler.h"
#include "online/lobby/PlayerCountHandler.h"
#include "shell/Shell.h"
#include "shell/focus/ButtonAnimation.h"
#include "shell/localization/Locale.h"
#include "shell/root/GameControllers.h"
#include "shell/services/AnalyticsManager.h"
#include "shell/services/ShareGameManager.h"

namespace Tarvelo {

REGISTER_COMPONENT(MainMenuButtonHandler);

namespace {

constexpr float kSecondsBeforeToast = 3;

// A mode's press acts a moment after the click, by when a popup that a push brought may lie over the menu.
bool IsMenuOnTop() { return Screens().currState == UiScreenState::MainMenu; }

void OpenWithBanner(int state) {
    if (!IsMenuOnTop()) return;
    OpenScreen(state);
    MenuActions::ShowBannerIfAvailable();
}

void OnClickCompMode() { OpenWithBanner(UiScreenState::CompPlayerSelectionScreen); }
void OnClickLMPMode() { OpenWithBanner(UiScreenState::LMPModeSelectionScreen); }

void OnClickSetting() {
    // With a second finger on the screen the press does nothing.
    if (Service<Input>().TouchCount() <= 1) OpenWithBanner(UiScreenState::SettingsScreen);
}

// The tab is given as a pointer to member, so that a caller can name it before the Store itself
// has been looked up.
void OpenStore(Toggle* Store::*page) {
    PlayClick();
    OpenScreen(UiScreenState::Store);
    // Refused while a screen still changes: a store that is leaving must not take the focus with it.
    if (Screens().currState != UiScreenState::Store) return;
    Store& store = Root().UIPanels[UiScreenState::Store]->Get<Store>();
    store.SetPanel(store.*page);
}

void onClickCoinStore() {
    // When this check fails nothing else happens: no click sound, no screen and no log entry.
    if (!MenuActions::CheckStoreIsReady()) return;
    OpenStore(&Store::tglCoins);
    Root().analyticsManager->LogEvent("store", "Store", 1);
}

void onClickDiamondStore() {
    if (InternetChecker::IsInternetAvailable(true)) OpenStore(&Store::tglDiamonds);
}

void OnClickPlayerStats() {
    PlayClick();
    OpenScreenAtOnce(UiScreenState::PlayerStatisticsPopup);
}

void OnClickRemoveAds() {
    PlayClick();
    OpenScreen(UiScreenState::PurchaseAdsPopup);
}

void OnClickSpinWheel() {
    PlayClick();
    OpenScreen(UiScreenState::SpinWheelUIScreen);
    Root().analyticsManager->LogEvent("spin_wheel", "Spin_Wheel_Coins", 1);
}

void OnClickSnl() {
    PlayClick();
    Root().TransitToGame(Games::SNL);
}

void OnClickSUP() {
    // Checked before the sound, so a press while a scene loads has no effect at all.
    if (Root().isSceneLoading) return;
    PlayClick();
    BV::GameController::GetInstance()->sup().SetActive(true);
    Screens().TransitionToSingleState(UiScreenState::GameState);
}

void OnClickLeaderboard() {
    MenuActions::OpenLeaderboard();
    Root().analyticsManager->LogEvent("Leaderboard");
    Log::Debug(">---Display-Leaderboard---->");
}

void OnShare() { Root().shareGameManager->OnShare(); }

}  // namespace

Text& MainMenuButtonHandler::txtCoinValue() const { return btnCoinStore().Find<Text>("TxtCoinValue"); }
Text& MainMenuButtonHandler::txtDiamondValue() const { return btnDiamondStore().Find<Text>("Text"); }

void MainMenuButtonHandler::OnCreate() {
    computer = &Find<ModeCard>("ObjectsOnMiddle/ComputerMode");
    local = &Find<ModeCard>("ObjectsOnMiddle/LocalMultipplayerMode");
    online = &Find<ModeCard>("ObjectsOnMiddle/OnlineMode");
    friends = &Find<ModeCard>("ObjectsOnMiddle/PlayewithfriendMode");
    AddModeListeners();
    AddButtonListeners();
}

void MainMenuButtonHandler::AddModeListeners() {
    constexpr auto kBounce = ButtonAnimation::Press::Bounce;
    ButtonAnimation::Wrap(this, computer->GetButton(), OnClickCompMode, kBounce);
    ButtonAnimation::Wrap(this, local->GetButton(), OnClickLMPMode, kBounce);
    ButtonAnimation::Wrap(this, online->GetButton(), &MainMenuButtonHandler::OnClickOnlineMode, kBounce);
    ButtonAnimation::Wrap(this, friends->GetButton(), &MainMenuButtonHandler::OnClickPlayWithFriend, kBounce);
    ButtonAnimation::Wrap(this, Find<Button>("ObjectsOnMiddle/BtnSetting"), OnClickSetting, kBounce);
}

void MainMenuButtonHandler::AddButtonListeners() {
    // The generic parameter lets one helper take both free functions and members of this class.
    // Every handler is added with this object as its owner.
    const auto bind = [this](const char* path, auto action) { Find<Button>(path).onClick.Add(this, action); };
    bind("ObjectOnTop/BtnProfileImageButton", OnClickPlayerStats);
    bind("ObjectOnTop/BtnCoinStore", onClickCoinStore);
    bind("ObjectOnTop/BtnStore", onClickCoinStore);
    bind("ObjectOnTop/BtnDiamondStore", onClickDiamondStore);
    bind("ObjectOnTop/BtnExit", &MainMenuButtonHandler::OnClickExit);
    bind("ObjectOnTop/BtnRemoveAds", OnClickRemoveAds);
    bind("ObjectOnTop/BtnBuddy", MenuActions::OpenBuddies);
    bind("ObjectsOnMiddle/BtnSnl", OnClickSnl);
    bind("ObjectsOnMiddle/BtnSevenUp", OnClickSUP);
    bind("ObjectsOnMiddle/BtnLeaderBoard", OnClickLeaderboard);
    bind("ObjectsOnMiddle/BtnFb", MenuActions::OpenSocialPage);
    bind("ObjectsOnMiddle/BtnShare", OnShare);
    bind("ObjectsOnMiddle/BtnRate", MenuActions::OpenStorePage);
    bind("ObjectsOnFooter/SpinWheel", OnClickSpinWheel);
}

void MainMenuButtonHandler::OnEnable() {
    Bus().onCheckRunningGameEvent.Add(this,
                                      [this](const std::string& response) { runningGame.Hear(response); });
    BackKey().AddEscClickDelegate(this, &MainMenuButtonHandler::OnClickExit);
    PlayerCountHandler::playerCountSetEvent.Add(this, &MainMenuButtonHandler::ShowPlayerCountText);
    // The event only tells of counts set from now on; this call shows those already there.
    ShowPlayerCountText();
}

void MainMenuButtonHandler::OnDisable() {
    // Removes by owner, because the lambda added in OnEnable has no name by which to remove it.
    Bus().onCheckRunningGameEvent.RemoveAll(this);
    BackKey().RemoveEscClickDelegate(this, &MainMenuButtonHandler::OnClickExit);
    PlayerCountHandler::playerCountSetEvent.RemoveAll(this);
    connectionRoutine.Stop();
    runningGame.Forget();
    // The stopped routine can no longer reach its own HideLoading, so the cards would otherwise
    // still show loading at the next visit.
    HideLoading();
}

void MainMenuButtonHandler::ShowPlayerCountText() {
    computer->ShowPlayerCount(&OnlinePlayerCount::LudoVsComp);
    local->ShowPlayerCount(&OnlinePlayerCount::LudoLMP);
    online->ShowPlayerCount(&OnlinePlayerCount::l);
    friends->ShowPlayerCount(&OnlinePlayerCount::lp);
}

void MainMenuButtonHandler::OnClickExit() {
    PlayClick();
    OpenScreen(UiScreenState::ExitScreen);
}

void MainMenuButtonHandler::OnClickOnlineMode() { StartGate(false); }
void MainMenuButtonHandler::OnClickPlayWithFriend() { StartGate(true); }

// Common entry of the two online modes. It can also be reached through the callbacks registered
// here, so the test for the menu being on top stands here and not in the click wiring.
void MainMenuButtonHandler::StartGate(bool toPrivateRoom) {
    if (!IsMenuOnTop()) return;
    const Callback<> toPublic{this, &MainMenuButtonHandler::OnClickOnlineMode};
    const Callback<> toPrivate{this, &MainMenuButtonHandler::OnClickPlayWithFriend};
    // Set before both uses: it orders the two callbacks below, the chosen mode first, and the
    // routine reads it later to pick the card and the lobby.
    isPrivate = toPrivateRoom;
    OnlineGate::RepeatOnReconnect(isPrivate ? toPrivate : toPublic, isPrivate ? toPublic : toPrivate);
    // Both modes share one handle, so a press on the other card replaces a wait in progress
    // instead of running beside it.
    RestartRoutine(connectionRoutine, CheckConnectionStatus());
}

// Each co_return before the end leaves the player on the menu, except the one that opens the
// lobby. Every wait here ends early if OnDisable stops the routine.
Routine MainMenuButtonHandler::CheckConnectionStatus() {
    Log::Debug("<color=blue> ---- CheckConnectionCalled ---- </color>");
    // No screen could open while a popup is still closing.
    while (Screens().isInTransition) co_await NextFrame();
    if (!OnlineGate::CheckOnlinePlayIsOpen(notificationOnUnderMaintainance)) co_return;

    const SocketHandler& socket = *Root().socketHandler;
    if (!socket.isConnected) {
        // Shared by both waits, so their limits count from the same start and do not add up: if
        // kSocketTimeOut were 10, the second wait would last at most 7 seconds after the first had
        // used up its 3.
        float timeOut = 0;
        const auto untilConnectedOr = [&](float limit) {
            // Time is added only on checks that find the socket unconnected, as the left side is
            // tested first.
            return Until([&, limit] { return socket.isConnected || (timeOut += DeltaTime()) >= limit; });
        };
        ShowLoading();
        co_await untilConnectedOr(kSecondsBeforeToast);
        // The toast tells a slow server from a missing network, and the wait goes on in either
        // case.
        Screens().ShowToast(InternetChecker::IsInternetAvailable(false)
                                ? Locale::Connecting_to_server_
                                : Locale::Please_Check_your_network_conn);
        co_await untilConnectedOr(OnlineGate::kSocketTimeOut);
    }
    // Reached with the time used up; the loading is taken off so that the cards do not promise a
    // connection any more.
    if (!socket.isConnected) co_return HideLoading();
    // Without a stored table id there is no match to ask about, so the lobby opens at once.
    if (GamePlayPrefs::RunningGameTableId.Get().empty()) co_return ShowLobbyAndPlayerSelection();

    ShowLoading();
    co_await runningGame.AskAndWait();
    HideLoading();
    // The wait can end without an answer; then no screen opens and the player can press again.
    if (runningGame.Answer()) OnCheckRunningGameEvent(*runningGame.Answer());
}

void MainMenuButtonHandler::OnCheckRunningGameEvent(const std::string& response) {
    using enum OnlineGate::RunningGame;
    // An unreadable answer opens nothing. A match of the other game is treated like none at all:
    // it does not block the lobby here.
    switch (OnlineGate::ReadRunningGame(response)) {
        case Unreadable: break;
        case OfThisGame: OpenScreen(UiScreenState::ResumingPopup); break;
        case OfOtherGame:
        case None: ShowLobbyAndPlayerSelection(); break;
    }
}

void MainMenuButtonHandler::ShowLobbyAndPlayerSelection() {
    HideLoading();
    // Done before the branches, so that private and public play both start without the data of an
    // earlier table.
    GamePlayPrefs::GetTableInit() = {};
    if (isPrivate) return OpenScreen(UiScreenState::PlayWithFriendsScreen);

    // The operators may offer just one of the two kinds of table.
    constexpr int kPopularOnly = 2;
    constexpr int kClassicOnly = 3;
    const int offered = GameData().Get_mp_config();
    // A value of 2 sets POPULAR and 3 sets CLASSIC, and both go straight to OnlineSelectionScreen.
    // Any other value opens SelectGameMode, and the stored game type is left as it was.
    if (offered == kPopularOnly || offered == kClassicOnly) {
        Root().prefabsDataManager->staticsOfPublicMPMode.classicData.at(0).gameTypeOMP =
            offered == kPopularOnly ? GameTypeOMP::POPULAR : GameTypeOMP::CLASSIC;
        OpenScreen(UiScreenState::OnlineSelectionScreen);
    } else {
        MenuActions::ShowBannerIfAvailable();
        OpenScreen(UiScreenState::SelectGameMode);
    }
}

void MainMenuButtonHandler::ShowLoading() {
    Log::Debug("<color=blue>---> Show Loading</color>");
    // Each call sets both cards, so after a change of mode the loading moves to the new card and
    // does not stay on the old one.
    online->ShowLoading(!isPrivate);
    friends->ShowLoading(isPrivate);
}

void MainMenuButtonHandler::HideLoading() {
    Log::Debug("<color=blue>---> Hide Loading</color>");
    // Clears both cards whatever isPrivate says, so it can also be called when nothing is loading.
    online->ShowLoading(false);
    friends->ShowLoading(false);
}

}  // namespace Tarvelo
