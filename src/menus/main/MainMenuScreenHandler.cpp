/*
 * Greets the player with popups on the Ludo main menu, one at a time. The constructor lists the
 * steps in order; each tests whether it is due, tries to open its popup and returns true only if
 * that worked, which ends the run. The events in Resumptions start the chain again at a chosen
 * step. Beside the chain, two routines announce an automatic logout and a failed purchase
 * validation, and both wait for a running transition to end.
 */
#include "menus/main/MainMenuScreenHandler.h"

#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/static/GameDataHandler.h"
#include "economy/rewards/DailyRewardPopup.h"
#include "economy/rewards/LevelUpPopUp.h"
#include "economy/store/InAppManager.h"
#include "menus/notices/GeneralNotificationPopup.h"
#include "menus/notices/ShowDynamicMessages.h"
#include "net/Api.h"
#include "net/NetworkConstant.h"
#include "net/socket/SocketEventReceiver.h"
#include "net/socket/SocketHandler.h"
#include "shell/Shell.h"
#include "shell/popups/RateUsPopup.h"
#include "shell/root/AppVersion.h"
#include "social/names/AbusiveUserName.h"

namespace Tarvelo {

REGISTER_COMPONENT(MainMenuScreenHandler);

namespace {

using MenuActions::Opens;
using Notice = GeneralNotificationStatus;

constexpr float kValidationDelay = 1;
// The system flag of a queued notification about a purchase.
constexpr int kPurchaseFlag = 3;

bool ShowNotice(Notice status) {
    return MenuActions::ShowNotice(MainMenuScreenHandler::ShowGeneralNotificationPopupEvent, status);
}

bool ShowMessage(DynamicMessage kind) {
    if (!ShowDynamicMessages::IsDue(kind)) return false;
    constexpr int kState = UiScreenState::ShowDynamicMessage;
    // The kind is set before the switch, so that it is in place when the popup opens.
    Root().UIPanels[kState]->Get<ShowDynamicMessages>().dynamicMessage = kind;
    // A refused switch leaves it due for the next run of the chain.
    if (!Opens(kState)) return false;
    ShowDynamicMessages::MarkShown(kind);
    return true;
}

bool ShowWhatNew() { return ShowMessage(DynamicMessage::WhatNew); }
bool ShowPromotion() { return ShowMessage(DynamicMessage::Promo); }

bool ShowDailyBonus() {
    if (!Profile().bonus || Profile().bonus->nConsecutive <= 0) return false;
    constexpr int kState = UiScreenState::DailyRewardPopup;
    return Opens(kState);
}

void ClearLastGame() {
    const HttpRequest request = Api::Request(HttpMethod::Delete, "/player/clearLastGame");
    Log::Debug("<color=red>Clear Last Game : req url:</color>{}", request.url);
    const auto logReply = [](const HttpReply& reply) {
        Log::Debug("<color=red>Clear Last Game : res status:</color>{}:{}", Api::StatusOf(reply),
                   Api::IsFresh(reply));
    };
    Service<Network>().Send(request, {&Root(), logReply});
}

// The server is told to clear the game only after the notice has opened. A refused switch leaves
// the saved table id and the server's record as they are, and a later run can still tell the
// result.
bool ShowPreviousGame() {
    if (!Greeting::ShowPreviousGameNotice(MainMenuScreenHandler::ShowGeneralNotificationPopupEvent))
        return false;
    ClearLastGame();
    return true;
}

// For a player with eStatus 0 the two conduct preferences are reset at each run, even if there is
// no message to show.
bool ShowCustomMessage() {
    if (Profile().eStatus != 0) return false;
    GamePlayPrefs::isConductSummaryNeedToDisplay.Set(0);
    GamePlayPrefs::conductSummaryCount.Set(0);
    // The popup marks it, and would show nothing that is marked already.
    return !Profile().sCustomMessage.empty() && !MainMenuScreenHandler::Run().isCustomMessageShown &&
           ShowNotice(Notice::sCustomMessageUserData);
}

bool CheckAbusiveUserName() {
    return AbusiveUserName::CheckingForAbusingUsername(Profile().sName) &&
           ShowNotice(Notice::AbusiveUsernameAlertMsg);
}

bool CheckUnderMaintainancePreMsg() {
    // A reference into RunValues, so the assignment below marks the notice as shown. A refused
    // switch stores false, and the step stays due.
    bool& isShown = MainMenuScreenHandler::Run().isUMPreMsgShown;
    if (isShown || GameData().Get_bProActiveMessage() != 1) return false;
    isShown = ShowNotice(Notice::UnderMaintainancePreMsg);
    return isShown;
}

void SendNotifyListData() {
    Root().socketHandler->SendHttpRequest(NetworkConstant::CLEAR_NOTIFICATION_QUEUE);
}

// Looks at the last entry only. A purchase opens the notice and stays in the queue here; any other
// entry is dropped and the chain goes on, so with a purchase before one other entry, the first run
// drops the other and the next shows the purchase. Dropping the last one left also clears the
// server's queue.
bool ShowNotificationQueuePopup() {
    auto& queue = PlayerDataHandler::GetNotificationQueue().queueData;
    Log::Debug("Notify Queue Count: {}", queue.size());
    if (queue.empty()) return false;
    if (queue.back().sSysFlag == kPurchaseFlag) return ShowNotice(Notice::NotifyQueue);
    queue.pop_back();
    if (queue.empty()) SendNotifyListData();
    return false;
}

bool ShowBlockedPopup() { return Profile().eStatus == 1 && Opens(UiScreenState::BlockedPopup); }

// Due when the game data's version code is above the installed one: 12 against 11 opens the popup,
// 12 against 12 does not.
bool ShowGeneralUpdatePopup() {
    bool& isShown = MainMenuScreenHandler::Run().isGenUpdatePopupShown;
    if (isShown || GameData().Get_cur_ver_code() <= AppVersion::Current().versionCode) return false;
    isShown = Opens(UiScreenState::UpdateAvailablePopup);
    return isShown;
}

// Where the chain goes on when a popup has closed or the socket has connected.
auto Resumptions() {
    using Resumption = std::pair<Event<>*, bool (*)()>;
    return std::to_array<Resumption>({
        {&ShowDynamicMessages::dynamicMessagePopupEvent, ShowGeneralUpdatePopup},
        {&DailyRewardPopup::dailyRewardPopupEvent, ShowDailyBonus},
        {&DailyRewardPopup::bonusArrived, ShowDailyBonus},
        {&LevelUpPopUp::levelUpPopupEvent, Greeting::ShowLevelUpScreen},
        {&GeneralNotificationPopup::generalNotificationEvent, ShowPreviousGame},
        {&RateUsPopup::rateUsClosedEvent, Greeting::ShowRateUs},
        {&SocketEventReceiver::onSocketConnected, ShowPreviousGame},
    });
}

}  // namespace

// A resumption finds its step in this list and goes on from there, so the order also decides what
// it passes over: ShowPreviousGame has index 4, and a run from it leaves out the messages, the
// daily bonus and the level-up. A step that Resumptions names must stand here, or its event starts
// nothing.
MainMenuScreenHandler::MainMenuScreenHandler()
    : PopupChain({ShowWhatNew, ShowPromotion, ShowDailyBonus, Greeting::ShowLevelUpScreen, ShowPreviousGame,
                  ShowCustomMessage, CheckAbusiveUserName, CheckUnderMaintainancePreMsg,
                  ShowNotificationQueuePopup, ShowBlockedPopup, Greeting::ShowRateUs,
                  ShowGeneralUpdatePopup}) {}

void MainMenuScreenHandler::OnEnable() {
    for (const auto& [event, step] : Resumptions()) ResumeOn(*event, step);
    Bus().onAutoLogout.Add(this, [this](const std::string&) { OnAutoLogoutFire(); });
    InAppManager::onValidationFailed.Add(
        this, [this] { RestartRoutine(validationRoutine, ShowValidationFailedPopup(0)); });
    // A failure may have been noted while the menu was closed, so each opening looks for one after
    // a second, and the event looks without that delay. They share one handle, so a new look
    // replaces one that still waits.
    RestartRoutine(validationRoutine, ShowValidationFailedPopup(kValidationDelay));
}

void MainMenuScreenHandler::OnDisable() {
    PopupChain::OnDisable();
    for (const auto& resumption : Resumptions()) resumption.first->RemoveAll(this);
    Bus().onAutoLogout.RemoveAll(this);
    InAppManager::onValidationFailed.RemoveAll(this);
    StopAllRoutines();
}

bool MainMenuScreenHandler::CanShowPopup() const {
    return Screens().currState != UiScreenState::GameState && !PlayerDataHandler::Run().isNewUser;
}

void MainMenuScreenHandler::ShowMainMenuPopups() {
    Log::Debug("<color=white>----------show popup screen .........</color>");
    GamePlayPrefs::isAutoLogoutFire.Get() == 1 ? OnAutoLogoutFire() : ResumeAt(ShowWhatNew);
}

void MainMenuScreenHandler::ShowPreviousGameNotice() { ResumeAt(ShowPreviousGame); }

void MainMenuScreenHandler::OnAutoLogoutFire() { RestartRoutine(logoutRoutine, AnnounceLogout()); }

// A switch may be refused during a transition, so the notice waits for its end. CanShowPopup is
// not asked, so a new player is told as well.
Routine MainMenuScreenHandler::AnnounceLogout() {
    while (Screens().isInTransition) co_await NextFrame();
    ShowNotice(Notice::AutoLogout);
}

Routine MainMenuScreenHandler::ShowValidationFailedPopup(float delay) {
    if (delay > 0) co_await Seconds(delay);
    while (Screens().isInTransition) co_await NextFrame();
    // Read after the waits, because the flag may have changed meanwhile. It is cleared only when
    // the notice has opened, and otherwise stays for the next opening.
    bool& isPending = Root().inAppManager->validationFailedBool;
    if (!isPending || !CanShowPopup() || !ShowNotice(Notice::validationFailed)) co_return;
    isPending = false;
    SendNotifyListData();
}

}  // namespace Tarvelo
