#include "net/socket/UiSocketHandler.h"

#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/PlayerDataHandler.h"
#include "net/NetworkConstant.h"
#include "net/socket/SocketHandler.h"
#include "shell/Shell.h"
#include "shell/time/TimeManagement.h"

namespace Tarvelo {

REGISTER_COMPONENT(UiSocketHandler);

namespace {

constexpr int kWarned = 2;
constexpr int kWarningCleared = 3;
constexpr int kMostConductSummaries = 4;

}  // namespace

void UiSocketHandler::OnEnable() {
    SocketEventReceiver::onUserData.Add(this, &UiSocketHandler::OnUserDataReceived);
}

void UiSocketHandler::OnDisable() { SocketEventReceiver::onUserData.RemoveAll(this); }

void UiSocketHandler::OnUserDataReceived(const std::string& response) {
    const std::optional<PlayerData> data = FromJson<PlayerData>(response);
    if (!data) return;
    CheckConduct(data->eStatus);
    if (data->utcTimestamp > 0)
        TimeManagement::Instance().SyncLocalTime(static_cast<double>(data->utcTimestamp));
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

}  // namespace Tarvelo
