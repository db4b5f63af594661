#include "net/socket/UiSocketHandler.h"

#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/PlayerDataHandler.h"
#include "economy/rewards/DailyRewardPopup.h"
#include "economy/spin/SpinWheelApi.h"
#include "economy/store/PurchaseQueues.h"
#include "net/EncryptionDecryptionManager.h"
#include "net/NetworkConstant.h"
#include "net/login/AutoLogoutData.h"
#include "net/socket/SocketHandler.h"
#include "online/rooms/AtTable.h"
#include "online/rooms/LeaveGameScreen.h"
#include "online/rooms/RoomRequest.h"
#include "shell/Shell.h"
#include "shell/root/RunningMatch.h"
#include "shell/time/TimeManagement.h"

namespace Tarvelo {

REGISTER_COMPONENT(UiSocketHandler);

namespace {

constexpr int kWarned = 2;
constexpr int kWarningCleared = 3;
constexpr int kMostConductSummaries = 4;

struct GeneralNotification {
    std::string title;
    std::string message;
    RECORD(title, message)
};

bool IsInLocalMatch() {
    const std::optional<GameMode> mode = RunningMatchMode();
    return mode == GameMode::local || mode == GameMode::localTeamUp;
}

int NoticeState() {
    return StateOfCurrentGame(UiScreenState::GeneralNotificationPopup, UIState::GeneralNotificationPopup);
}

// No screen opens while a scene loads. Under the popup a Ludo match would run on and lose the focus, and
// one of Snakes and Ladders would be cleared. A screen at a table would let its table go.
bool MustNoticeWait() {
    if (IsBeforeFirstScreen() || IsWaitingAtTable()) return true;
    const std::optional<GameMode> mode = RunningMatchMode();
    return mode && !IsOnline(*mode);
}

}  // namespace

// The managers come before this node in the scene, so the bus is there already.
void UiSocketHandler::OnEnable() {
    using Self = UiSocketHandler;
    SocketEventReceiver& bus = Bus();
    const auto listen = [this](auto& event, auto handler) {
        event.Add(this, handler);
        unsubscribe.Add(this, [this, &event] { event.RemoveAll(this); });
    };
    listen(SocketEventReceiver::onUserData, &Self::OnUserDataReceived);
    listen(bus.OnGetGeneralNotificationEvent, &Self::ShowUIOnGeneralNotificationEmit);
    listen(bus.onAutoLogout, &Self::OnAutoLogoutGlobal);
    listen(bus.onUpdateIAPNoAdsPurchaseEvent,
           &StoreNoAdsPurchaseProcessToServer::UpdateIAPNoAdsPurchaseCallBack);
    listen(bus.onUpdateIAPVideoPackPurchase,
           &StoreVideoPackPurchaseProcessToServer::UpdateIAPVideoPackPurchaseCallBack);
    listen(bus.onUpdatePromoAppInstalled, &PromoAppProcessToServer::UpdatePromoAppCallBack);
    listen(bus.onGetRoom, &TakeAnswerOfAGoneLobby);
    listen(SocketEventReceiver::onSocketConnected, &AskAgainForAGoneLobbysRoom);
}

void UiSocketHandler::OnDisable() {
    unsubscribe();
    unsubscribe.Clear();
}

void UiSocketHandler::OnUserDataReceived(const std::string& response) {
    const std::optional<PlayerData> data = FromJson<PlayerData>(response);
    if (!data) return;
    PerRun<ChallengeAcceptance>().GiveUpAnEarlierRunsAcceptance();
    CheckConduct(data->eStatus);
    if (data->utcTimestamp > 0)
        TimeManagement::Instance().SyncLocalTime(static_cast<double>(data->utcTimestamp));
    if (PlayerDataHandler::Run().isNewUser) {
        Profile().bonus = DailyBonusServerData{};
        PlayerDataHandler::SavePlayerProfile();
        Log::Debug("Daily Bonus Data Reset: {0}", ToJson(Profile().bonus));
    }
    // A reply brings a bonus only in the place of a push that the game could not read.
    if (DailyReward::IsDue(data->bonus) && DailyReward::IsDue(Profile().bonus))
        DailyRewardPopup::bonusArrived();
    Root()
        .Find<SpinWheelApi>("Managers/SpinWheelManager")
        .SyncData(data->dNextSpinWheel, data->nSpinValue, data->nSpinVideoCap);
}

void UiSocketHandler::CheckConduct(int status) {
    if (status == kWarningCleared) {
        GamePlayPrefs::isConductSummaryNeedToDisplay.Set(0);
        GamePlayPrefs::conductSummaryCount.Set(0);
    } else if (status == kWarned) {
        Log::Debug("User Conduct Summary - Blocked Warning!");
        GamePlayPrefs::isConductSummaryNeedToDisplay.Set(1);
        if (GamePlayPrefs::conductSummaryCount.Get() > kMostConductSummaries) CallClearWarning();
    }
}

void UiSocketHandler::CallClearWarning() {
    Root().socketHandler->SendHttpRequest(NetworkConstant::CLEAR_WARNING_HTTP);
}

void UiSocketHandler::OnAutoLogoutGlobal(const std::string& response) {
    const std::optional<AutoLogoutData> logout = FromJson<AutoLogoutData>(response);
    if (!logout || logout->reasonStatus() != ReasonType::multiple_login) return;
    GamePlayPrefs::isAutoLogoutFire.Set(1);
    Root().socketHandler->HoldLeavesUntilHeard();
    // A local match plays on; the menu tells the player afterwards.
    if (IsInLocalMatch()) return;
    // The room goes with the menu, and so must the table that it waits at, which would start unseen; the
    // resuming popup's table is running, and is left to be resumed.
    if (!Root().isSceneLoading && IsWaitingAtTable() &&
        Screens().currState != StateOfCurrentGame(UiScreenState::ResumingPopup, UIState::ResumingPopup))
        LeaveTheWaitedTable();
    if (Root().currGameType != Games::LUDO) return Root().TransitToGame(Games::LUDO);
    // A scene that is still loading opens its menu by itself.
    if (Root().isSceneLoading) return;
    Screens().TransitionToSingleState(UiScreenState::MainMenu);
}

void UiSocketHandler::ShowUIOnGeneralNotificationEmit(const std::string& response) {
    Log::Debug("<color=green>OnGeneralNotification from server: </color>{}", Redacted(response));
    if (!FromJson<GeneralNotification>(response)) return Log::Warning("An unsound notification was dropped");
    StartRoutine(ShowNotice(response));
}

Routine UiSocketHandler::ShowNotice(std::string response) {
    // Notices that have waited take turns, so that none replaces another unread. One heard at a table
    // waits also through the match that the table starts, and shows with the menus.
    const bool isHeardAtTable = IsWaitingAtTable();
    if (MustNoticeWait())
        co_await Until([isHeardAtTable] {
            return !MustNoticeWait() && !(isHeardAtTable && RunningMatchMode()) &&
                   Screens().currState != NoticeState();
        });
    OpenForServer(NoticeState());
    showGeneralNotificationEvent(response);
}

void UiSocketHandler::EmitGetLBRewards() { StartRoutine(FetchPrizes()); }

Routine UiSocketHandler::FetchPrizes() {
    co_await Until([] { return Root().socketHandler->isConnected; });
    Root().socketHandler->SendHttpRequest(NetworkConstant::LB_REWARDS_HTTP, Profile()._id);
}

}  // namespace Tarvelo
