/*
 * Turns a tap on a promoted game into a stored claim, and pays it once the device lists the game's
 * package. OnClickClaim writes the claim to the queue and CheckAppIsInstalled reads it back, so a
 * tile shown again later takes up the same claim. A found install is reported, the tile hidden,
 * the coins credited and the event raised, in that order. The server's answer, handled in
 * UpdatePromoAppCallBack, then takes the claim out of the queue. The install event and the last
 * claim's coins are shared through the run's values, which link the tiles with the two popups.
 */
#include "economy/promo/InstallAndEarn.h"

#include "data/IconManager.h"
#include "data/profile/PlayerDataHandler.h"
#include "economy/store/PurchaseQueues.h"
#include "economy/store/Store.h"
#include "economy/wallet/InventoryManager.h"
#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "engine/devices/Device.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "net/NetworkConstant.h"
#include "net/socket/SocketHandler.h"
#include "shell/Shell.h"
#include "shell/localization/Locale.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/screens/ButtonHandler.h"
#include "shell/services/AnalyticsManager.h"

namespace Tarvelo {
namespace {

using namespace IAPStoreConstants;

// Index into a claim's row, in the column order that PromoClaims lists: game 0, package 1, reward
// 2, click time 3. A change to that order must change this and kClickColumn with it.
constexpr int kGameColumn = 0;
// The promoted games whose reward has been credited, as a JSON array: a claim pays once, also when its
// report went unanswered and the game is found installed again.
constexpr TextPref kCreditedGames{"PromoGamesCredited"};

// The mark is kept apart from the claim queue because a claim leaves the queue on the server's
// answer or when its lifetime ends, and the mark has to outlast both.
bool IsCredited(const std::string& gameId) {
    const std::vector<std::string> games = ConfirmationQueue::ReadColumn(kCreditedGames.Get());
    return std::ranges::find(games, gameId) != games.end();
}

// Does not look for the id first, so a caller asks IsCredited before it, or the array would hold
// duplicates.
void MarkCredited(const std::string& gameId) {
    std::vector<std::string> games = ConfirmationQueue::ReadColumn(kCreditedGames.Get());
    games.push_back(gameId);
    kCreditedGames.Set(ConfirmationQueue::WriteColumn(games));
}
constexpr int kClickColumn = 3;

struct RunValues {
    Event<> appInstalled;
    int rewardCoins = 0;
};

}  // namespace

REGISTER_COMPONENT(PromoAppPrefabData);
REGISTER_COMPONENT(CustomPromoPopup);
REGISTER_COMPONENT(GetRewardAfterGameInstallPopup);

// Built on the first call and shared by the code here that adds, reads or removes claims. The game
// id is the first column and the value by which Remove is called.
const ConfirmationQueue& PromoClaims() {
    static const ConfirmationQueue queue(
        {"install claims",
         {PromoGameIDToAdd, PromoPackageNameToAdd, PromoRewardToAdd, LastTimeGameInstallClicked}});
    return queue;
}

void PromoAppProcessToServer::setPromoAppsInQueue(const std::string& gameID, const std::string& packageName,
                                                  int reward) {
    // A repeated claim keeps its first click time.
    PromoClaims().Enqueue(
        {gameID, packageName, std::to_string(reward), IsoDateText(Service<Clock>().LocalNow())});
}

void PromoAppProcessToServer::getPromoAppsOutOfQueue(const std::string& nGameID) {
    PromoClaims().Remove(nGameID);
}

bool PromoAppProcessToServer::IsGameInstalled(const std::string& pkg) {
    const auto& installed = Service<Device>().facts.installedPackages;
    const bool isInstalled = std::ranges::find(installed, pkg) != installed.end();
    Log::Debug("<color=blue> ------> Is App : {0} installed : {1}</color>", pkg, isInstalled);
    return isInstalled;
}

void PromoAppProcessToServer::UpdatePromoAppInstallOnServer(const std::string& gameID, int chips) {
    // A report that cannot be sent now is not repeated; the claim waits out its lifetime.
    if (SocketHandler* socket = Root().socketHandler) {
        socket->CallEmit(NetworkConstant::UPDATE_INSTALLED_PROMO_GAME,
                         {{"did", NetworkConstant::GetDeviceID()},
                          {"nGameId", gameID},
                          {"nChips", chips},
                          {"_userId", Profile()._id}});
    }
}

void PromoAppProcessToServer::UpdatePromoAppCallBack(const std::string& response) {
    const Json json = ParseJson(response).value_or(Json());
    const int status = JsonField<int>(json, "status").value_or(0);
    // A duplicate counts like a success, since the server has the install already and the claim
    // has done its work. With another status the claim stays queued. An answer that cannot be
    // parsed is read as status 0.
    if (status != NetworkConstant::responseSuccessCode && status != NetworkConstant::responseDuplicateOrderID)
        return;
    if (const auto gameId = JsonField<std::string>(json, "nGameId")) getPromoAppsOutOfQueue(*gameId);
    const auto total = JsonField<double>(json, "nTotalChips").value_or(0);
    Root().inventoryManager->AddCoins(static_cast<std::int64_t>(total), false);
}

Event<>& PromoAppPrefabData::appInstalledEvent() { return PerRun<RunValues>().appInstalled; }
int& GetRewardAfterGameInstallPopup::rewardCoins() { return PerRun<RunValues>().rewardCoins; }

void PromoAppPrefabData::OnCreate() {
    Find<Button>("ImgBorder/BtnClaim").onClick.Add(this, &PromoAppPrefabData::OnClickClaim);
}

// Starting at each enabling lets a claim made in an earlier showing be followed up from the queue.
void PromoAppPrefabData::OnEnable() { appInstalledCheckCouritine = StartRoutine(CheckAppIsInstalled()); }

void PromoAppPrefabData::CreateInstallAndEarnObject(const PromoGame& promoGameData) {
    rewardCoins = promoGameData.chips;
    sUrlRedirect = promoGameData.redirect;
    sPackageId = promoGameData.id;
    sGameId = std::to_string(promoGameData.game_id);
    Log::Debug("<color=blue>PackageID : {0}, GameID : {1}, RewardCoins : {2}</color>", sPackageId, sGameId,
               rewardCoins);
    SetTerm(Find("ImgBorder/Text"), Locale::Install_Get_d1, {FormatReward(rewardCoins)});
    // The icon is the sprite whose file name without extension equals the game id: game 12 takes
    // "12.png". Without a match the tile keeps the image it has.
    for (const Sprite& sprite : Root().iconManager->promoGamesSprites) {
        if (std::filesystem::path(sprite).stem() == sGameId)
            Find<Image>("ImgBorder/ImgAdd").SetSprite(sprite);
    }
    // The tile is filled after it was placed, so its check starts again with its game.
    if (GetNode().IsLive()) RestartRoutine(appInstalledCheckCouritine, CheckAppIsInstalled());
}

void PromoAppPrefabData::OnClickClaim() {
    // Only http, https and mailto open, and never through a shell. Where nothing opened, there is nothing to
    // install and to claim for.
    if (!OpenLink(sUrlRedirect)) return;
    // Queued before the check restarts below, because the routine reads the queue just once, at
    // its start, and would end at once without the claim.
    PromoAppProcessToServer::setPromoAppsInQueue(sGameId, sPackageId, rewardCoins);
    // Set before the notice opens, as its OnEnable puts this value into the text.
    GetRewardAfterGameInstallPopup::rewardCoins() = rewardCoins;
    OpenScreen(StateOfCurrentGame(UiScreenState::GetRewardAfterGameInstallPopup,
                                  UIState::GetRewardAfterGameInstallPopup));
    RestartRoutine(appInstalledCheckCouritine, CheckAppIsInstalled());
}

Routine PromoAppPrefabData::CheckAppIsInstalled() {
    // Stays empty when no claim names this game, and the loop below is then skipped. The text does
    // not change inside the loop, which therefore ends through its co_returns.
    std::string clicked;
    for (const auto& claim : PromoClaims().Entries()) {
        if (claim[kGameColumn] == sGameId) clicked = claim[kClickColumn];
    }
    while (!clicked.empty()) {
        const auto at = ParseDate(clicked);
        if (!at) {
            Log::Warning("Time format is inValid");
            co_return;
        }
        // The click was written from the local clock, so it is compared as written with that same
        // clock. A claim clicked at 10:00 still holds at exactly 16:00 and is dropped at the first
        // pass after it.
        if (Service<Clock>().LocalNow() - at->asWritten > kClaimLifetime) {
            PromoAppProcessToServer::getPromoAppsOutOfQueue(sGameId);
            co_return;
        }
        // The wait lies between the lifetime test and the look at the device, so an install can
        // still count just past the limit: a pass at 15:59:58 looks at 16:00:03.
        co_await Seconds(kCheckSeconds);
        if (PromoAppProcessToServer::IsGameInstalled(sPackageId)) {
            PromoAppProcessToServer::UpdatePromoAppInstallOnServer(sGameId, rewardCoins);
            // Hidden before the event is raised, because HideUIOnNoApps counts the active tiles
            // and must not count this one.
            GetNode().SetActive(false);
            if (!IsCredited(sGameId)) {
                // Marked before the coins are added, so that an interruption between the two
                // cannot lead to a second payment.
                MarkCredited(sGameId);
                Root().inventoryManager->AddCoins(rewardCoins, true);
            }
            appInstalledEvent()();
            Root().analyticsManager->LogEvent("in_app_purchase_clicks", "IAP_Clicks", "Install_App_Complete");
            co_return;
        }
    }
}

void CustomPromoPopup::OnCreate() {
    Find<Button>("BtnBack").onClick.Add(this, &CustomPromoPopup::OnClickBack);
}

void CustomPromoPopup::OnEnable() {
    BackKey().AddEscClickDelegate(this, &CustomPromoPopup::OnClickBack);
    // Emptied before loading, so that tiles of an earlier showing do not stay beside new ones. The
    // Empty notice is decided last, from what loading has placed.
    Find("AddsScroll View/Viewport/Content").DestroyChildren();
    PromoAppPrefabData::appInstalledEvent().Add(this, &CustomPromoPopup::HideUIOnNoApps);
    LoadPromoContent();
    Find("Empty").SetActive(Find("AddsScroll View/Viewport/Content").ChildCount() == 0);
}

void CustomPromoPopup::OnDisable() {
    BackKey().RemoveEscClickDelegate(this, &CustomPromoPopup::OnClickBack);
    PromoAppPrefabData::appInstalledEvent().Remove(this, &CustomPromoPopup::HideUIOnNoApps);
}

void CustomPromoPopup::OnClickBack() { GoBack(FooterIs::Hidden); }

void CustomPromoPopup::HideUIOnNoApps() {
    Node& content = Find("AddsScroll View/Viewport/Content");
    int shown = 0;
    // Counts active tiles and not children, as a tile whose game was found is hidden but stays in
    // the list: of three tiles with one found, two are shown and the popup stays.
    for (int i = 0; i < content.ChildCount(); ++i) shown += content.Child(i).IsActive() ? 1 : 0;
    if (shown == 0) OnClickBack();
}

void GetRewardAfterGameInstallPopup::OnCreate() {
    Find<Button>("ImgBg/BtnExit").onClick.Add(this, &GetRewardAfterGameInstallPopup::OnBack);
}

// The event carries no game, so an install found by another tile closes the notice as well.
void GetRewardAfterGameInstallPopup::OnEnable() {
    PromoAppPrefabData::appInstalledEvent().Add(this, &GetRewardAfterGameInstallPopup::OnBack);
    SetTerm(Find("ImgBg/TxtReward"), Locale::You_will_be_rewarded_d1_coins_, {FormatReward(rewardCoins())});
    SetTerm(Find("ImgBg/TxtChoice"), Locale::If_you_have_chosen_to_install);
}

void GetRewardAfterGameInstallPopup::OnDisable() {
    PromoAppPrefabData::appInstalledEvent().Remove(this, &GetRewardAfterGameInstallPopup::OnBack);
}

void GetRewardAfterGameInstallPopup::OnBack() { GoBack(); }

}  // namespace Tarvelo
