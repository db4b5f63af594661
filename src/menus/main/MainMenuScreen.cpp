/*
 * Drives what happens as the Ludo main menu opens and closes. Each opening restarts the greeting
 * popups, refreshes the wallet amounts and the gift badges and, while isInitialized is false,
 * starts the advertisements. Popups and advertisements both wait in UntilSocketOrTimeOut and share
 * its timer, so they go on without a connection too. The popups themselves are left to
 * MainMenuScreenHandler on the same node, and the profile strip reports back through its filled
 * event.
 */
#include "menus/main/MainMenuScreen.h"

#include "ads/AdController.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/profile/PlayerDataHandler.h"
#include "economy/wallet/InventoryManager.h"
#include "engine/base/Strings.h"
#include "engine/ui/Graphics.h"
#include "leaderboard/LBConstants.h"
#include "leaderboard/LeaderboardToggler.h"
#include "menus/main/MainMenuButtonHandler.h"
#include "menus/main/MainMenuScreenHandler.h"
#include "menus/main/MenuActions.h"
#include "menus/main/ProfileStrip.h"
#include "net/login/LoginManager.h"
#include "net/socket/SocketEventReceiver.h"
#include "net/socket/SocketHandler.h"
#include "shell/Shell.h"
#include "shell/root/GameControllers.h"
#include "shell/services/AnalyticsManager.h"

namespace Tarvelo {

REGISTER_COMPONENT(MainMenuScreen);

namespace {

constexpr float kMaxSocketTime = 20;

// Only logs: nothing on the menu depends on how the video request ends.
void AdCallbackHandler(AdStatus status) {
    Log::Debug("Main Menu: Some ad callback called");
    if (status == AdStatus::REQUESTED) Log::Debug("Requested rewarded video");
}

}  // namespace

void MainMenuScreen::OnCreate() {
    Strip().filled.Add(this, &MainMenuScreen::UpdateInventoryOnUI);
    Sounds().PlayBgMusic();
    Root().analyticsManager->LogScreen("mode_count", "Main_Menu", 1);
    // Another account may come with a guest login: the menu then starts afresh when it next opens.
    Root().loginManager->onGuestLogin.Add(this, [this] { isInitialized = false; });
    Root().loginManager->onWaitingForLogin.Add(this, &MainMenuScreen::DisableGreeDot);
}

void MainMenuScreen::OnEnable() {
    Bus().onPlayerInventoryUpdate.Add(this, &MainMenuScreen::UpdateInventoryOnUI);
    // The wait for the socket before the advertisements start is the scene's, not the menu's: a menu left
    // before it ends, for a popup of its chain or by the player, would take it along, and no video would
    // load in this run.
    if (!std::exchange(isInitialized, true))
        GetInParents<BV::GameController>().RestartRoutine(adsRoutine, CheckAndInitAds());
    RestartRoutine(popupRoutine, CheckAndShowPopups());
    MenuActions::FetchLeaderboardPrizes();
    CheckingGiftWonCountBadge();
    MenuActions::HideBanners();
    UpdateInventoryOnUI();
    // The exchange clears the flag as it reads it, so one lost connection opens the popup once.
    if (std::exchange(GamePlayPrefs::Run().isConnectionLost, false))
        OpenScreen(UiScreenState::ConnectionLostPopup);
}

void MainMenuScreen::OnDisable() {
    Bus().onPlayerInventoryUpdate.RemoveAll(this);
    // Under an overlay popup the node stays live, and so would the routine.
    popupRoutine.Stop();
}

ProfileStrip& MainMenuScreen::Strip() const {
    return Find<ProfileStrip>("ObjectOnTop/BtnProfileImageButton");
}
void MainMenuScreen::DisableGreeDot() { Strip().ShowConnected(false); }
void MainMenuScreen::EnableGreenDot() { Strip().ShowConnected(true); }

void MainMenuScreen::UpdateInventoryOnUI() {
    const auto& buttons = Get<MainMenuButtonHandler>();
    buttons.txtCoinValue().SetText(FormatAmount(Root().inventoryManager->GetCoins()));
    buttons.txtDiamondValue().SetText(FormatAmount(Root().inventoryManager->GetDiamonds()));
}

// A stored count of 0 hides both badges, the button's and the toggler's, so the two agree.
void MainMenuScreen::CheckingGiftWonCountBadge() {
    const int count = LBConstants::GiftWonLocalDataCount.Get();
    Log::Debug("<b>LBConstants.GiftWonLocalDataCount : </b>{}", count);
    Find("ObjectsOnMiddle/BtnLeaderBoard/ImgNotification").SetActive(count > 0);
    Root().leadeerboardToggler->ShowGiftWonBadge(count > 0);
}

// Ends when the socket is connected or the total has passed 20 seconds. While both routines wait,
// each adds the frame's time, so the total then passes 20 after about 10 seconds. Once it has
// passed, a later wait without a socket ends at its first test.
Wait MainMenuScreen::UntilSocketOrTimeOut() {
    return Until([this] {
        if (Root().socketHandler->isConnected) return true;
        socketTimer += DeltaTime();
        return socketTimer > kMaxSocketTime;
    });
}

Routine MainMenuScreen::CheckAndShowPopups() {
    co_await UntilSocketOrTimeOut();
    Log::Debug("<color=white>----------CheckAndShowPopups .........</color>");
    Get<MainMenuScreenHandler>().ShowMainMenuPopups();
}

Routine MainMenuScreen::CheckAndInitAds() {
    // A guest login clears the menu's isInitialized and so brings the routine here again. The
    // controller's own flag then keeps Init and the requests from running twice.
    if (Root().adController->isInitialized) co_return;
    co_await UntilSocketOrTimeOut();
    Root().adController->Init();
    RequestAllAds();
}

void MainMenuScreen::RequestAllAds() {
    AdController& ads = *Root().adController;
    // A profile with eNoAds at 1 gets no banners and no interstitials, but the video below is
    // requested for it as well.
    if (Profile().eNoAds != 1) {
        ads.RequestBanner(AdType::RECTANGLE);
        ads.RequestBanner(AdType::BANNER);
        for (const AdPlacement placement : {AdPlacement::Pre, AdPlacement::Post}) {
            ads.RequestInterstitial(
                {BV::GameController::GetInstance(), &BV::GameController::InterstitialCallbackHandler},
                placement);
        }
    }
    ads.RequestVideo({this, AdCallbackHandler});
}

}  // namespace Tarvelo
