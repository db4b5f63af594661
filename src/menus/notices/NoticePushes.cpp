#include "menus/notices/NoticePushes.h"

#include "data/prefs/GamePlayPrefs.h"
#include "net/EncryptionDecryptionManager.h"
#include "net/login/AutoLogoutData.h"
#include "net/socket/SocketEventReceiver.h"
#include "net/socket/SocketHandler.h"
#include "online/rooms/AtTable.h"
#include "online/rooms/RoomRequest.h"
#include "shell/Shell.h"
#include "shell/root/RunningMatch.h"

namespace Tarvelo {

REGISTER_COMPONENT(NoticePushes);

namespace {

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

// No screen opens while a scene loads. Under the popup a match on this device would play on unseen, and one
// of Ludo would lose the focus. A screen at a table would let its table go.
bool MustNoticeWait() {
    if (IsBeforeFirstScreen() || IsWaitingAtTable()) return true;
    const std::optional<GameMode> mode = RunningMatchMode();
    return mode && !IsOnline(*mode);
}

}  // namespace

// The managers come before this node in the scene, so the bus is there already.
void NoticePushes::OnEnable() {
    Bus().OnGetGeneralNotificationEvent.Add(this, &NoticePushes::ShowUIOnGeneralNotificationEmit);
    Bus().onAutoLogout.Add(this, &NoticePushes::OnAutoLogoutGlobal);
}

void NoticePushes::OnDisable() {
    Bus().OnGetGeneralNotificationEvent.RemoveAll(this);
    Bus().onAutoLogout.RemoveAll(this);
}

void NoticePushes::OnAutoLogoutGlobal(const std::string& response) {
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

void NoticePushes::ShowUIOnGeneralNotificationEmit(const std::string& response) {
    Log::Debug("<color=green>OnGeneralNotification from server: </color>{}", Redacted(response));
    if (!FromJson<GeneralNotification>(response)) return Log::Warning("An unsound notification was dropped");
    StartRoutine(ShowNotice(response));
}

Routine NoticePushes::ShowNotice(std::string response) {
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

}  // namespace Tarvelo
