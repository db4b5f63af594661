/*
 * Carries a free spin from the click to the payout. OnClickSpin resets the last spin's state and
 * sends the request, the wheel reports its landing through GenerateSpinWheel::OnSpinComplete, and
 * after a delay ShowResult switches to the result panel, which pays when it is left. The panels
 * reach one another through the manager and share its winAmount, isSpinAgain and totalsAtSpin.
 * Switching a panel on or off runs its OnEnable or OnDisable, and these lock buttons, ask for a
 * booked win or pay, so the flags they read have to be right before the switch.
 */
#include "economy/spin/SpinWheelUIManager.h"

#include "ads/AdController.h"
#include "data/prefs/Constant.h"
#include "data/prefs/PlayerConstants.h"
#include "data/profile/PlayerDataHandler.h"
#include "economy/spin/SpinWheel.h"
#include "economy/spin/SpinWheelApi.h"
#include "economy/spin/SpinWheelModule.h"
#include "economy/videos/RewardVideo.h"
#include "economy/wallet/CurrencyAnimation.h"
#include "economy/wallet/InventoryManager.h"
#include "engine/base/Random.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Selection.h"
#include "menus/main/MainMenuScreen.h"
#include "net/InternetChecker.h"
#include "net/NetworkConstant.h"
#include "shell/Shell.h"
#include "shell/localization/Locale.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/screens/LoadingOverlay.h"
#include "shell/services/AnalyticsManager.h"
#include "shell/time/CountdownTimers.h"
#include "shell/time/TimeFormator.h"
#include "shell/time/TimeManagement.h"
#include "snl/menu/MainMenuSNL.h"

namespace Tarvelo {

REGISTER_COMPONENT(SpinWheelUIManager);
REGISTER_COMPONENT(SpinWheelUI);
REGISTER_COMPONENT(SpinWheelCongratsUI);
REGISTER_COMPONENT(WatchVideoSpinUI);

namespace {

// Indexed by the value of SPINWHEELSTATES, so both lists must keep the same order: SpinWheelUI has
// the value 2 and finds the third name.
constexpr std::array kPanelNames{"SpinState", "WatchVideoSpinUI", "SpinWheelUI", "SpinWheelCongratsUI"};
constexpr double kRewardPanelDelay = 1;
constexpr int kSpinRandomLow = 20, kSpinRandomHigh = 40;

SpinWheelApi& Api() { return Root().Find<SpinWheelApi>("Managers/SpinWheelManager"); }

// Does nothing when the main menu has no panel. The game type decides which menu component is
// looked for, and a panel without that component is left alone.
void RefreshMenuWallet() {
    Node* menu = Root().UIPanels[MainMenuState()].Get();
    if (!menu) return;
    if (Root().currGameType == Games::SNL) {
        if (auto* snl = menu->TryGet<SNL::MainMenuSNL>()) snl->SetChipsOnUI();
    } else if (auto* ludo = menu->TryGet<MainMenuScreen>()) {
        ludo->UpdateInventoryOnUI();
    }
}

bool IsClockSynced() { return TimeManagement::Instance().mCurrStatus == TimeManagement::Status::SYNCED; }
DateTime ServerNow() { return TimeManagement::Instance().GetCurrentTime(TimeStandards::UTC); }

// The win and the video panel may come while a popup lies over the wheel, as a challenge does: the focus
// stays on the popup, and the wheel's panel has it back when the popup closes.
void SelectUnlessCovered(Button& button) {
    if (button.GetNode().IsWithin(Service<Selection>().TopScreen())) button.Select();
}

// Serves both the result panel and the video panel, which keep their counter under the same path.
void ShowCount(Component& panel) {
    const std::string count = std::to_string(Profile().nSpinVideoCap);
    panel.Find<Text>("ReawardPopup/BtnSpinAgain/ImgIndicator/TxtWatchCounter").SetText(count);
}

}  // namespace

// The manager.

RotateSpinWheel& SpinWheelUIManager::rotateSpinWheel() const {
    return Find<RotateSpinWheel>("SpinWheelUI/GenerateSpinWheel/Wheel");
}
SpinWheelUI& SpinWheelUIManager::spinWheelUI() const { return Find<SpinWheelUI>("SpinWheelUI"); }
SpinWheelCongratsUI& SpinWheelUIManager::spinWheelCongratsUI() const {
    return Find<SpinWheelCongratsUI>("SpinWheelCongratsUI");
}
WatchVideoSpinUI& SpinWheelUIManager::watchVideoUi() const {
    return Find<WatchVideoSpinUI>("WatchVideoSpinUI");
}
Node& SpinWheelUIManager::Panel(SPINWHEELSTATES state) const {
    return Find(kPanelNames[static_cast<std::size_t>(state)]);
}

void SpinWheelUIManager::OnCreate() {
    spinWheelApi = &Api();
    spinWheelTimer = &GetNode().GetOrAdd<GlobalTimer>();
    // With several spin packs in the inventory the last one stays; with none, productInfo keeps
    // its empty productId, which BuySpinPack tests for.
    for (const LiveProductInfo& product : Root().inAppManager->liveInventory) {
        if (product.itemCategory != LiveItemsCategory::SPINPACK) continue;
        productInfo = product;
        spinPackPrice = Root().inAppManager->GetLiveIAPPrize(product.productId);
    }
}

// The panels are switched off first so that the screen opens on the wheel whatever it showed when
// it was last left. The wheel's own OnEnable then decides whether the video panel goes over it.
void SpinWheelUIManager::OnEnable() {
    for (auto state : {SPINWHEELSTATES::SpinWheelUI, SPINWHEELSTATES::SpinWheelCongratsUI,
                       SPINWHEELSTATES::WatchVideoSpinUI})
        Panel(state).SetActive(false);
    BackKey().AddEscClickDelegate(this, &SpinWheelUIManager::OnExitSpinWheel);
    StartTimers();
    TransitionToState(SPINWHEELSTATES::SpinWheelUI);
}

void SpinWheelUIManager::OnDisable() {
    BackKey().RemoveEscClickDelegate(this, &SpinWheelUIManager::OnExitSpinWheel);
}

void SpinWheelUIManager::TransitionToState(SPINWHEELSTATES state) {
    spinWheelPrevState = spinWheelCurrState;
    spinWheelCurrState = state;
    // Off before on: spinWheelCurrState outlives a closing of the screen, so the old and new state
    // can be the same panel, and the reverse order would leave it hidden.
    Panel(spinWheelPrevState).SetActive(false);
    Panel(spinWheelCurrState).SetActive(true);
}

Routine SpinWheelUIManager::InitTimers() {
    co_await Until(IsClockSynced);
    const DateTime next = NextFreeSpin(Profile().dNextSpinWheel);
    const DateTime now = ServerNow();
    // A spin that is due needs no countdown, so neither the timer nor the text routine is started.
    if (now >= next) co_return;
    spinWheelTimer->StartTimer(std::trunc(TotalSeconds(next - now)),
                               {this, &SpinWheelUIManager::OnSpinWheelTimerFinished},
                               Constant::spinWheelTimerId);
    RestartRoutine(spinWheelTimerCorutine, UpdateSpinWheelTimerText());
}

// Looks afresh at each pass for the panel that is showing. While neither is up it writes nothing
// but keeps running, so a panel opened later gets its text at the next one-second pass.
Routine SpinWheelUIManager::UpdateSpinWheelTimerText() {
    while (spinWheelTimer->GetIsTimerRunning()) {
        const std::string left = TimeFormator::FormatedTime(spinWheelTimer->GetRemainingTime());
        if (Panel(SPINWHEELSTATES::SpinWheelCongratsUI).IsActive()) {
            Find<Text>("SpinWheelCongratsUI/Bg/TxtValues").SetText(left);
        } else if (Panel(SPINWHEELSTATES::WatchVideoSpinUI).IsActive()) {
            Find<Text>("WatchVideoSpinUI/Bg/TxtValues").SetText(left);
        }
        co_await Seconds(1);
    }
}

void SpinWheelUIManager::OnSpinWheelTimerFinished() {
    if (SpinWheelModule* module = spinWheelApi->pSpinWheelModule()) module->SpinWheelOperation(true);
    spinWheelUI().SpinBlocker(false);
    if (Panel(SPINWHEELSTATES::SpinWheelCongratsUI).IsActive()) {
        // Switching away from the result runs its OnDisable, which pays a win that is still unpaid
        // if isSynced is set.
        TransitionToState(SPINWHEELSTATES::SpinWheelUI);
    } else if (Panel(SPINWHEELSTATES::WatchVideoSpinUI).IsActive()) {
        Panel(SPINWHEELSTATES::WatchVideoSpinUI).SetActive(false);
    }
}

void SpinWheelUIManager::WatchVideo() {
    if (!InternetChecker::IsInternetAvailable(true)) {
        Log::Debug("No INternet Connection");
        return;
    }
    RewardVideo::Play({this, &SpinWheelUIManager::AdCallbackHandler},
                      {this, &SpinWheelUIManager::WatchVideoRetry});
}

void SpinWheelUIManager::WatchVideoRetry() {
    RewardVideo::LogRetry();
    WatchVideo();
}

// CLOSED and REWARDED both end the playback through Finish, but only REWARDED goes on to
// OnRewardedVideo, so a video that is merely closed earns no spin.
void SpinWheelUIManager::AdCallbackHandler(AdStatus status) {
    switch (status) {
        case AdStatus::FAILED_TO_LOAD: RewardVideo::LogLoadFailed(); break;
        case AdStatus::OPENED:
            RewardVideo::HideLoader();
            RewardVideo::PauseAudio(true);
            break;
        case AdStatus::CLOSED:
        case AdStatus::REWARDED:
            RewardVideo::Finish({this, &SpinWheelUIManager::AdCallbackHandler});
            if (status == AdStatus::REWARDED) OnRewardedVideo();
            break;
        default: break;
    }
}

// Turns a watched video into a spin. The countdown is stopped first, so that it does not run out
// later and act on a wheel that is already free.
void SpinWheelUIManager::OnRewardedVideo() {
    spinWheelTimer->StopGlobalTimer();
    spinWheelUI().SpinBlocker(false);
    // isSpinAgain picks the path here and the payment below, so it is cleared only after both.
    spinWheelApi->SpinWheelDataRequest(isSpinAgain ? NetworkConstant::SpinAgain
                                                   : NetworkConstant::SpinAgainFromWheel);
    if (isSpinAgain) {
        // The win on show is paid before the transition, and firstTime is cleared with it:
        // switching the result panel off runs its OnDisable, which would otherwise pay the same
        // win a second time.
        if (spinWheelCongratsUI().firstTime) UpdateSpinAgainReward();
        spinWheelCongratsUI().firstTime = false;
        isSpinAgain = false;
    }
    // The wheel's OnEnable reads this during the transition. Without it CheckTimmerStatus could
    // find the stored time still ahead and lay the video panel over the spin just earned.
    spinWheelUI().skipTimerCheck = true;
    TransitionToState(SPINWHEELSTATES::SpinWheelUI);
    spinWheelUI().skipTimerCheck = false;
    if (SpinWheelModule* module = spinWheelApi->pSpinWheelModule()) module->SpinWheelOperation(true);
    spinWheelUI().SpinBlocker(false);
}

void SpinWheelUIManager::UpdateSpinAgainReward() { PayShownWin(true); }

// With a booking stamp of 500, a newest profile stamp of 501 means the win is in the wallet and
// 499 means it is not. Without a booking stamp, a totals count that has gone from 3 at the spin to
// 4 now is enough.
bool SpinWheelUIManager::IsWinInServerTotals() const {
    // A profile taken after the spin was asked for may have been made before the server booked it. Once the
    // answer has told when the booking was, the profiles' stamps tell; before, and from a server that does
    // not tell, any totals taken since count as holding the win.
    if (spinWheelApi->spinBookedAt)
        return PlayerDataHandler::Run().newestProfileStamp > *spinWheelApi->spinBookedAt;
    return PlayerDataHandler::Run().serverTotalsTaken != totalsAtSpin;
}

// Does not itself guard against a second call: the callers test and clear firstTime around it. A
// win missing from the totals is added to the wallet; one already there is recorded in ChipsToAdd
// for a spin again and otherwise left alone. The menu's figures are refreshed in each case.
void SpinWheelUIManager::PayShownWin(bool isOfflineTransaction) {
    if (!spinWheelCongratsUI().IsInServerTotals()) {
        Root().inventoryManager->AddCoins(winAmount, isOfflineTransaction);
    } else if (isOfflineTransaction) {
        // The wallet has it from the server. A spin again still reports it as this device's own, as the
        // server expects of it.
        PlayerConstants::ChipsToAdd.Add(winAmount);
    }
    RefreshMenuWallet();
}

void SpinWheelUIManager::DisplayPrice(Component& panel, const std::string& buttonPath) const {
    Node& price = panel.Find(buttonPath + "/TxtPrice");
    // The placeholder is a translatable term, while a real price is written as it came.
    if (spinPackPrice == InAppManager::kLoadingPrice) return SetTerm(price, Locale::Loading_price_);
    SetPlainText(price, spinPackPrice);
}

void SpinWheelUIManager::BuySpinPack(IAPPurchaseSucced bought) const {
    // Without a spin pack in the catalogue there is nothing to buy.
    if (productInfo.productId.empty()) return;
    Root().inAppManager->BuyProduct(productInfo.productId, std::move(bought));
}

// The tests come before Deliver, so a null record or another product's purchase leaves everything
// untouched, and the panels then keep their buy offer.
bool SpinWheelUIManager::TakeSpinPack(const PurchaseRecord* purchase) const {
    if (!purchase || purchase->productId != productInfo.productId ||
        productInfo.itemCategory != LiveItemsCategory::SPINPACK)
        return false;
    // Owned, queued with its transaction and receipt, and the queue flushed.
    Root().inAppManager->Deliver(productInfo, *purchase);
    return true;
}

// Shared by the back key and the panels' back buttons, so the lock that holds during a spin covers
// them all.
void SpinWheelUIManager::OnExitSpinWheel() {
    if (spinWheelUI().escNotAllowed) {
        Screens().ShowToast(Locale::BACK_KEY_FUNCTIONALITY_IS_NOT_, LoadUnloadPanel::kToastSeconds + 3);
        return;
    }
    PlayClick();
    GoBack();
}

// The wheel panel.

void SpinWheelUI::OnCreate() {
    manager = &GetInParents<SpinWheelUIManager>();
    Find<Button>("BackButton").onClick.Add(this, &SpinWheelUI::OnClickBack);
    Find<Button>("SpinButton").onClick.Add(this, &SpinWheelUI::OnClickSpin);
}

void SpinWheelUI::OnEnable() {
    GenerateSpinWheel::OnSpinComplete.Add(this, &SpinWheelUI::OnSpinFinishCallBack);
    ShowSpinWheel();
    if (!skipTimerCheck) StartRoutine(CheckTimmerStatus());
    // A popup that came in the moment between the landing and the result hid the screen: the result, which
    // pays the win that the server has booked and gives the way out back, is shown now.
    if (isResultDue) pendingResult = Invoke(kRewardPanelDelay, &SpinWheelUI::ShowResult);
}

// isResultDue is left standing when the delayed call is cancelled; the next OnEnable reads it and
// schedules the result again.
void SpinWheelUI::OnDisable() {
    GenerateSpinWheel::OnSpinComplete.RemoveAll(this);
    pendingResult.Cancel();
    // The wheel goes, under a popup or for another screen, with the win that the server has booked still to
    // show: the server's profile brings it to the wallet, and a result shown later adds nothing more.
    const bool isWinUnpaid =
        (manager->rotateSpinWheel().spinFlag || isResultDue) && Api().gotSpinRewardFromServer;
    // Asked only after the 200 reply has come, since before it no booked win is known, and not
    // when totals already taken hold the win.
    if (isWinUnpaid && !manager->IsWinInServerTotals()) Api().AskForTheBookedWin();
}

void SpinWheelUI::ShowSpinWheel() {
    // The panel can be hidden and shown again in mid-spin, and the button must then stay locked.
    Find<Button>("SpinButton").SetInteractable(!escNotAllowed);
    StartRoutine(BuildWheel());
}

Routine SpinWheelUI::BuildWheel() {
    // The wheel's generator may not exist yet when this panel is enabled, so the build waits for
    // it.
    co_await Until([] { return GenerateSpinWheel::instance.Get() != nullptr; });
    GenerateSpinWheel& wheel = *GenerateSpinWheel::instance;
    wheel.Generate(wheel.currConfig);
}

// Can only block the wheel, never free it: an empty or unreadable time leaves it as it is.
Routine SpinWheelUI::CheckTimmerStatus() {
    co_await Until(IsClockSynced);
    if (Profile().dNextSpinWheel.empty()) co_return;
    const std::optional<ParsedDate> parsed = ParseDate(Profile().dNextSpinWheel);
    if (!parsed) co_return;
    // Negative while the spin is still ahead: due at 10:00:00 with the time now 09:58:30 gives -90
    // and blocks. Truncation goes towards zero, so half a second left gives zero and counts as
    // due.
    const double seconds =
        std::trunc(TotalSeconds(ServerNow() - parsed->Utc(Service<Clock>().LocalOffset())));
    if (seconds < 0) SpinBlocker(true);
}

// Switching the video panel also runs its OnEnable or OnDisable, which lock or unlock this panel's
// buttons through DisableButtons and EnableButtons.
void SpinWheelUI::SpinBlocker(bool status) {
    Find("SpinButton/SpinClickImage").SetActive(!status);
    Find("GenerateSpinWheel/SparkingStarParent").SetActive(!status);
    manager->Panel(SPINWHEELSTATES::WatchVideoSpinUI).SetActive(status);
}

void SpinWheelUI::DisableButtons() {
    Find<Button>("BackButton").SetInteractable(false);
    Find<Button>("SpinButton").SetInteractable(false);
}

void SpinWheelUI::EnableButtons() {
    Find<Button>("BackButton").SetInteractable(true);
    // The video panel may close while a spin holds the lock, so the spin button follows
    // escNotAllowed instead of simply coming back.
    Find<Button>("SpinButton").SetInteractable(!escNotAllowed);
}

void SpinWheelUI::OnClickSpin() {
    // Tested before anything changes, so a click without a connection leaves no half-started spin.
    if (!InternetChecker::IsInternetAvailable(true)) return;
    Sounds().PlaySFX(Sound::SPIN);
    RotateSpinWheel& rotation = manager->rotateSpinWheel();
    // The random part makes turns differ: a draw of 30 gives kStartAngle + 30.
    rotation.SpinSpeed = RotateSpinWheel::kStartAngle +
                         static_cast<float>(Service<Random>().Range(kSpinRandomLow, kSpinRandomHigh));
    rotation.startEluerAngle = 0;
    rotation.time = 0;
    rotation.spinFlag = true;
    // The last spin's answer is wiped before the new request goes out. Left in place, an old true
    // would make OnDisable ask for a win not yet booked, and an old stamp would make
    // IsWinInServerTotals judge this win by the previous booking.
    Api().gotSpinRewardFromServer = false;
    Api().spinBookedAt.reset();
    // While this is false, the result panel's OnDisable does not pay.
    Constant::Run().isSynced = false;
    HideSpinWheelBackBtn();
    // Taken before the request, so that any totals arriving from then on change the count and are
    // noticed.
    manager->totalsAtSpin = PlayerDataHandler::Run().serverTotalsTaken;
    Api().SpinWheelDataRequest(NetworkConstant::spinFree);
    Root().analyticsManager->LogEvent("spin_wheel", "Spin_Wheel_Coins", 1);
}

// Locks every way out at once: escNotAllowed stops the back key, and the hidden button stops the
// click.
void SpinWheelUI::HideSpinWheelBackBtn() {
    escNotAllowed = true;
    Find("BackButton").SetActive(false);
    Find("SpinButton/SpinClickImage").SetActive(false);
    Find<Button>("SpinButton").SetInteractable(false);
    manager->Panel(SPINWHEELSTATES::SpinState).SetActive(false);
}

// A failed spin stops the wheel and gives the player the way out again.
void SpinWheelUI::UnlockAfterFailure() {
    // With the flag down, OnDisable no longer takes the wheel for one that is still turning
    // towards a win.
    manager->rotateSpinWheel().spinFlag = false;
    escNotAllowed = false;
    Find("BackButton").SetActive(true);
    Find<Button>("SpinButton").SetInteractable(true);
}

// Keeps the screen locked through the delay between the landing and the result. Any earlier
// delayed call is cancelled first, so that one landing does not show two results.
void SpinWheelUI::OnSpinFinishCallBack(int value) {
    manager->winAmount = value;
    isResultDue = true;
    HideSpinWheelBackBtn();
    pendingResult.Cancel();
    pendingResult = Invoke(kRewardPanelDelay, &SpinWheelUI::ShowResult);
}

void SpinWheelUI::ShowResult() {
    // Cleared before the transition, which switches this panel off: OnDisable would otherwise take
    // the win for one that cannot be shown and ask the server for it.
    isResultDue = false;
    manager->TransitionToState(SPINWHEELSTATES::SpinWheelCongratsUI);
    Find("GenerateSpinWheel/SparkingStarParent").SetActive(false);
    escNotAllowed = false;
    // The back button comes back for the next showing of the wheel.
    Find("BackButton").SetActive(true);
}

void SpinWheelUI::OnClickBack() { manager->OnExitSpinWheel(); }

// The result panel.

void SpinWheelCongratsUI::OnCreate() {
    manager = &GetInParents<SpinWheelUIManager>();
    Find<Button>("ReawardPopup/BtnSpinAgain").onClick.Add(this, &SpinWheelCongratsUI::OnClickSpinAgain);
    Find<Button>("BottomObjects/BackButton").onClick.Add(this, &SpinWheelCongratsUI::OnClickClose);
    manager->DisplayPrice(*this, "BottomObjects/BuySpinPack/BtnBuy");
    Find<Button>("BottomObjects/BuySpinPack/BtnBuy").onClick.Add(this, &SpinWheelCongratsUI::OnClickBuy);
}

// The win counts as unpaid from here until one of the ways out clears firstTime.
void SpinWheelCongratsUI::OnEnable() {
    firstTime = true;
    ShowRewardPrice();
    ShowWatchCounter();
    SelectUnlessCovered(Find<Button>("BottomObjects/BackButton"));
}

// Pays when the panel is left by the back key or the countdown. After the close button or a
// spin-again video firstTime is already false, and nothing is paid here.
void SpinWheelCongratsUI::OnDisable() {
    if (Constant::Run().isSynced && firstTime) {
        firstTime = false;
        PayToWallet();
    }
    // A spin-again video that was given up must not pay this win again later.
    manager->isSpinAgain = false;
}

void SpinWheelCongratsUI::ShowRewardPrice() {
    Text& text = Find<Text>("ReawardPopup/AllBg/ImgSecondryBg/TxtDynamicValues");
    if (Profile().eSpinPack == 0) {
        text.SetText(std::to_string(manager->winAmount));
        return;
    }
    text.SetText(fmt::format("{0}*{1} = {2}", manager->winAmount, 2, manager->winAmount * 2));
    // The stored amount is doubled along with the text, because the payment reads winAmount: a win
    // of 500 shows "500*2 = 1000" and pays 1000.
    manager->winAmount *= 2;
    Find("BottomObjects/BuySpinPack").SetActive(false);
}

void SpinWheelCongratsUI::ShowWatchCounter() {
    Button& button = Find<Button>("ReawardPopup/BtnSpinAgain");
    const bool isLeft = Profile().nSpinVideoCap > 0;
    Find("ReawardPopup/BtnSpinAgain/BgFade").SetActive(!isLeft);
    button.SetInteractable(isLeft);
    if (!isLeft) {
        // A count below zero is brought up to zero and saved before ShowCount reads it, so -1 is
        // shown as 0.
        Profile().nSpinVideoCap = 0;
        PlayerDataHandler::SavePlayerProfile();
    }
    ShowCount(*this);
}

void SpinWheelCongratsUI::OnClickSpinAgain() {
    // Set before the video starts, since OnRewardedVideo relies on it to choose the request and to
    // pay the win on show.
    manager->isSpinAgain = true;
    Root().analyticsManager->LogEvent("video_rewards", "Video_Rewards", std::string("Spin_Again"));
    manager->WatchVideo();
}

void SpinWheelCongratsUI::OnClickBuy() { manager->BuySpinPack({this, &SpinWheelCongratsUI::OnPurchased}); }

// The win already shown stays as it is: the pack doubles the later ones.
void SpinWheelCongratsUI::OnPurchased(const PurchaseRecord* purchase) {
    if (!manager->TakeSpinPack(purchase)) return;
    Find("BottomObjects/BuySpinPack").SetActive(false);
    SelectUnlessCovered(Find<Button>("BottomObjects/BackButton"));
}

bool SpinWheelCongratsUI::IsInServerTotals() const { return manager->IsWinInServerTotals(); }

void SpinWheelCongratsUI::OnClickClose() {
    if (!firstTime) return manager->OnExitSpinWheel();
    // Cleared before leaving, because the exit can switch this panel off and its OnDisable would
    // pay too. The payment follows the exit, and a further click only leaves.
    firstTime = false;
    manager->OnExitSpinWheel();
    PayToWallet();
}

// The free spin's win, which the server books itself, with its flight to the menu's wallet.
void SpinWheelCongratsUI::PayToWallet() {
    manager->PayShownWin(false);
    // The amount is held at zero or above before the cast, since a negative number turned unsigned
    // would become a huge one.
    PlayToMenuWallet(CurrencyType::CHIPS, static_cast<unsigned>(std::max(manager->winAmount, 0)));
}

// The video panel.

void WatchVideoSpinUI::OnCreate() {
    manager = &GetInParents<SpinWheelUIManager>();
    Find<Button>("BackButton").onClick.Add(manager, &SpinWheelUIManager::OnExitSpinWheel);
    // Goes straight to the manager without setting isSpinAgain, so the reward uses the
    // SpinAgainFromWheel request and pays no win.
    Find<Button>("ReawardPopup/BtnSpinAgain").onClick.Add(manager, &SpinWheelUIManager::WatchVideo);
    manager->DisplayPrice(*this, "BuySpinPack/BtnBuy");
    Find<Button>("BuySpinPack/BtnBuy").onClick.Add(this, &WatchVideoSpinUI::OnClickBuy);
}

// The wheel stays visible beneath, so its buttons are locked for as long as this panel is up;
// OnDisable is the counterpart and must go on releasing them.
void WatchVideoSpinUI::OnEnable() {
    Find("ReawardPopup/BtnSpinAgain").SetActive(Profile().nSpinVideoCap > 0);
    ShowCount(*this);
    if (Profile().eSpinPack == 1) Find("BuySpinPack").SetActive(false);
    manager->spinWheelUI().DisableButtons();
    SelectUnlessCovered(Find<Button>("BackButton"));
}

void WatchVideoSpinUI::OnDisable() { manager->spinWheelUI().EnableButtons(); }

void WatchVideoSpinUI::OnClickBuy() { manager->BuySpinPack({this, &WatchVideoSpinUI::OnPurchased}); }

// Reached with the outcome of the purchase. The offer goes and the event is logged only once
// TakeSpinPack has accepted the record.
void WatchVideoSpinUI::OnPurchased(const PurchaseRecord* purchase) {
    if (!manager->TakeSpinPack(purchase)) return;
    Find("BuySpinPack").SetActive(false);
    Root().analyticsManager->LogEvent("in_app_purchase_clicks", "IAP_Clicks",
                                      std::string("com.brimvale.spinpack"));
    SelectUnlessCovered(Find<Button>("BackButton"));
}

}  // namespace Tarvelo
