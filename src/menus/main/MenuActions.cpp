/*
 * Holds what the main menus of both games share: opening popups and pages, and the checks around
 * online play. StateOfCurrentGame picks a popup's state for the current game, and Opens tells
 * whether the switch took place. For a table left behind, RunningGameQuestion sends the question
 * and keeps the first reply that Hear is given during the wait, and ReadRunningGame turns a reply
 * into the kind of game that can be resumed.
 */
#include "menus/main/MenuActions.h"

#include "ads/AdController.h"
#include "data/prefs/Constant.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/static/GameDataHandler.h"
#include "data/table/TableInit.h"
#include "data/table/TableMessages.h"
#include "economy/store/InAppManager.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"
#include "leaderboard/LBConstants.h"
#include "leaderboard/LeaderboardToggler.h"
#include "leaderboard/PrizePushes.h"
#include "menus/notices/GeneralNotificationStatus.h"
#include "menus/notices/NoTableFoundPopUp.h"
#include "net/InternetChecker.h"
#include "net/NetworkConstant.h"
#include "net/socket/ConnectionLostPopup.h"
#include "net/socket/SocketHandler.h"
#include "shell/Shell.h"
#include "shell/localization/Locale.h"

namespace Tarvelo {

// The result is read from the state machine after the request, so a state that was already current
// counts as opened too.
bool MenuActions::Opens(int state) {
    OpenScreen(state);
    return Screens().currState == state;
}

bool MenuActions::ShowNotice(const NoticeEvent& event, GeneralNotificationStatus status) {
    if (!Opens(
            StateOfCurrentGame(UiScreenState::GeneralNotificationPopup, UIState::GeneralNotificationPopup)))
        return false;
    event(status);
    return true;
}

void MenuActions::ShowBannerIfAvailable() {
    AdController& ads = *Root().adController;
    if (ads.IsAdAvailable(AdType::BANNER)) ads.ShowBanner(AdType::BANNER);
}

void MenuActions::HideBanners() {
    Root().adController->HideBanner(AdType::BANNER);
    Root().adController->HideBanner(AdType::RECTANGLE);
}

void MenuActions::OpenBuddies() {
    PlayClick();
    if (!InternetChecker::IsInternetAvailable(true)) return;
    Screens().TransitionToState(
        StateOfCurrentGame(UiScreenState::BuddiesMenuScreen, UIState::BuddiesMenuScreen), false, true, true,
        ScreenAnimType::LeftToRight, true, LoadUnloadPanel::screenTransitionTime);
}

void MenuActions::OpenLeaderboard() {
    PlayClick();
    Root().leadeerboardToggler->DisplayLeaderboard();
}

void MenuActions::OpenSocialPage() { OpenLink(GameData().Get_FbPageLink()); }
void MenuActions::OpenStorePage() { OpenLink(Constant::BrimvaleLink()); }

bool MenuActions::CheckStoreIsReady() {
    if (!InternetChecker::IsInternetAvailable(true) || !Root().socketHandler->IsSocketConnected(true))
        return false;
    if (Root().inAppManager->isIAPInitialize) return true;
    // Set before the switch, so that the popup finds it when it opens.
    NoTableFoundPopUp::iapPopup.Set(1);
    OpenScreen(StateOfCurrentGame(UiScreenState::NoTableFoundPopUp, UIState::NoTableFoundPopUp));
    return false;
}

// Three things must hold: the winner preference of the current game is 1, the win was declared
// during a match, and the main menu is the current state. Neither preference is cleared here, so
// the request is repeated at each opening while both stay 1.
void MenuActions::FetchLeaderboardPrizes() {
    const IntPref isWinner =
        Root().currGameType == Games::SNL ? LBConstants::IsMeAsLBWinnerSNL : LBConstants::IsMeAsLBWinnerLudo;
    if (isWinner.Get() == 1 && LBConstants::IsLBWinnerDeclaredDuringGame.Get() == 1 &&
        Screens().currState == MainMenuState()) {
        Root().prizePushes->EmitGetLBRewards();
    }
}

// Removing `chosen` before adding it keeps it registered once, however often the player tries
// again. Otherwise one Connect would run it several times.
void OnlineGate::RepeatOnReconnect(const Callback<>& chosen, const Callback<>& other) {
    ConnectionLostPopup::reConnect.Remove(other);
    ConnectionLostPopup::reConnect.Remove(chosen);
    ConnectionLostPopup::reConnect.Add(chosen);
}

// The first case that applies opens its popup, so a forced update goes before maintenance, and
// maintenance before a blocked account. The result is false even if the popup's switch was
// refused: online play stays closed either way.
bool OnlineGate::CheckOnlinePlayIsOpen(const NoticeEvent& onMaintenance) {
    const GameDataHandler& data = GameData();
    if (data.Get_cur_ver_code() < data.Get_MpForceUpdate_ver_code()) {
        Log::Debug("<b>Force update</b>");
        OpenScreen(StateOfCurrentGame(UiScreenState::ForcedUpdatePopup, UIState::ForcedUpdatePopup));
    } else if (data.Get_MPmaintainence() == 1) {
        MenuActions::ShowNotice(onMaintenance, GeneralNotificationStatus::UnderMaintainance);
    } else if (Profile().eStatus == 1) {
        OpenScreen(StateOfCurrentGame(UiScreenState::BlockedPopup, UIState::BlockedPopup));
    } else {
        return true;
    }
    return false;
}

// The table id is the one that Greeting::ShowPreviousGameNotice clears once it has shown how that
// game ended.
bool OnlineGate::CheckForRunnimgGames() {
    Log::Debug("<color=blue> ---- Emit CheckForRunnimgGames ---- </color>");
    return Root().socketHandler->CallEmit(NetworkConstant::CHECK_RUUNING_GAME,
                                          Json{{"eGameType", NameOf(Root().currGameType)},
                                               {"_tableId", GamePlayPrefs::RunningGameTableId.Get()}});
}

OnlineGate::RunningGame OnlineGate::ReadRunningGame(const std::string& response) {
    Log::Debug("<color=blue>OnCheckRunningGameEvent Callback response: {0}</color>", response);
    const auto status =
        ParseNumber<int>(FromJson<CheckGameRunning>(response).value_or(CheckGameRunning{}).status);
    if (!status) return RunningGame::Unreadable;
    if (*status != NetworkConstant::responsePreviuosGame) {
        // The table ended while the game did not watch, maybe with a payout that no push has told of yet
        // (one sent while the table could still be resumed leaves the wallet out): the server's profile
        // says how it ended.
        PlayerDataHandler::Send4in1Request();
        return RunningGame::None;
    }

    const std::optional<TableInit> table = FromJson<TableInit>(response);
    if (!table) return RunningGame::Unreadable;
    GamePlayPrefs::GetTableInit() = *table;
    // With SNL current, a table whose type is LUDO's name gives OfOtherGame. A type that matches
    // neither game counts as OfThisGame. The table has been stored in both cases.
    const Games other = Root().currGameType == Games::SNL ? Games::LUDO : Games::SNL;
    return table->eGameType == NameOf(other) ? RunningGame::OfOtherGame : RunningGame::OfThisGame;
}

Routine OnlineGate::RunningGameQuestion::AskAndWait() {
    const SocketHandler& socket = *Root().socketHandler;
    // The old answer goes first, or the wait below would end at once on the reply to an earlier
    // question. isWaiting then follows whether this question went out, because Hear drops replies
    // while it is false.
    answer.reset();
    isWaiting = CheckForRunnimgGames();
    float waited = 0;
    // A socket that drops takes the question, or its answer, with it.
    co_await Until([this, &socket, &waited] {
        return answer || !socket.isConnected || (waited += DeltaTime()) >= kAnswerTimeOut;
    });
    isWaiting = false;
    if (!answer) Screens().ShowToast(Locale::Something_went_wrong_try_again);
}

}  // namespace Tarvelo
