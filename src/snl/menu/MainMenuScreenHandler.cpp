/*
 * Feeds the greeting popups of the menu through a PopupChain. OnEnable ties events to the steps at
 * which the chain goes on, then starts a routine that waits for the socket and enters the chain at
 * its first step. An automatic logout, pending or arriving later, leads to the Ludo game instead.
 */
#include "snl/menu/MainMenuScreenHandler.h"

#include "data/prefs/GamePlayPrefs.h"
#include "economy/rewards/LevelUpPopUp.h"
#include "menus/notices/GeneralNotificationPopup.h"
#include "net/socket/SocketHandler.h"
#include "shell/Shell.h"

namespace Tarvelo::SNL {

REGISTER_COMPONENT(SNL::MainMenuScreenHandler);

using Greeting::ShowLevelUpScreen;
using Greeting::ShowRateUs;

namespace {

// Binds the shared greeting step to this menu's own event, which gives it the plain signature the
// chain takes.
bool ShowPreviousGameNotice() {
    return Greeting::ShowPreviousGameNotice(MainMenuScreenHandler::ShowGeneralNotificationPopupEvent);
}

}  // namespace

MainMenuScreenHandler::MainMenuScreenHandler()
    : PopupChain({ShowLevelUpScreen, ShowPreviousGameNotice, ShowRateUs}) {}

void MainMenuScreenHandler::OnEnable() {
    ResumeOn(LevelUpPopUp::levelUpPopupEvent, ShowPreviousGameNotice);
    ResumeOn(GeneralNotificationPopup::generalNotificationEvent, ShowRateUs);
    // A new connection enters at the second step, so it does not go through the level-up step
    // again.
    ResumeOn(SocketEventReceiver::onSocketConnected, ShowPreviousGameNotice);
    Bus().onAutoLogout.Add(this, &MainMenuScreenHandler::OnAutoLogoutFire);
    StartRoutine(ShowMainMenuPopups());
}

void MainMenuScreenHandler::OnDisable() {
    PopupChain::OnDisable();
    LevelUpPopUp::levelUpPopupEvent.RemoveAll(this);
    GeneralNotificationPopup::generalNotificationEvent.RemoveAll(this);
    SocketEventReceiver::onSocketConnected.RemoveAll(this);
    Bus().onAutoLogout.RemoveAll(this);
    StopAllRoutines();
}

Routine MainMenuScreenHandler::ShowMainMenuPopups() {
    // Not from within the change of screen that is showing this menu.
    co_await NextFrame();
    // Checked before the wait for the socket, so a pending logout does not depend on a connection.
    if (GamePlayPrefs::isAutoLogoutFire.Get() == 1) co_return OnAutoLogoutFire({});
    while (!Root().socketHandler->isConnected) co_await NextFrame();
    Log::Debug("Show Level Up");
    ResumeAt(ShowLevelUpScreen);
}

void MainMenuScreenHandler::OnAutoLogoutFire(const std::string& /*data*/) {
    Root().TransitToGame(Games::LUDO);
}

}  // namespace Tarvelo::SNL
