/*
 * Runs the popup that sells the ad-free product or trades one rewarded video for a session without
 * ads. OnCreate picks the product from the live catalogue, and buying, the price label and the
 * ownership check all rest on that choice. A purchase is queued for the server and then marked in
 * the saved profile; a video only sets a flag in Constant. Both ways end in callbacks, OnPurchased
 * and AdCallbackHandler.
 */
#include "economy/offers/PurchaseAdsPopup.h"

#include "data/prefs/Constant.h"
#include "data/profile/PlayerDataHandler.h"
#include "economy/store/PurchaseQueues.h"
#include "economy/videos/RewardVideo.h"
#include "engine/base/Log.h"
#include "engine/ui/Controls.h"
#include "net/InternetChecker.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/services/AnalyticsManager.h"

namespace Tarvelo {

REGISTER_COMPONENT(PurchaseAdsPopup);

void PurchaseAdsPopup::OnCreate() {
    Find<Button>("ImgBg/BtnClose").onClick.Add(this, &PurchaseAdsPopup::OnClickBack);
    Find<Button>("ImgBg/BtnWatch").onClick.Add(this, [this] { WatchVideo(); });
    Find<Button>("ImgBg/Btnprice").onClick.Add(this, &PurchaseAdsPopup::OnClickBuy);
    for (const LiveProductInfo& product : Root().inAppManager->liveInventory) {
        if (product.itemCategory != LiveItemsCategory::REMOVE_ADD) continue;
        // With several ad-free products in the catalogue, the last one wins, in productInfo and on
        // the price label alike.
        productInfo = product;
        SetData(product);
    }
}

void PurchaseAdsPopup::SetData(const LiveProductInfo& product) {
    SetPlainText(Find("ImgBg/Btnprice/TxtPrice"), Root().inAppManager->GetLiveIAPPrize(product.productId));
}

void PurchaseAdsPopup::OnEnable() {
    BackKey().AddEscClickDelegate(this, &PurchaseAdsPopup::OnClickBack);
    ShowPriceIfNotOwned();
}

void PurchaseAdsPopup::ShowPriceIfNotOwned() {
    // Owned, it is not sold again; the video stays, as the popup's other way.
    const bool isOwned =
        !productInfo.productId.empty() && Root().inAppManager->IsOwned(productInfo.productId);
    Button& price = Find<Button>("ImgBg/Btnprice");
    // The selection moves to the video button before the price button is hidden, or it would stay
    // on a control that is gone.
    if (isOwned && price.IsSelected()) Find<Button>("ImgBg/BtnWatch").Select();
    price.GetNode().SetActive(!isOwned);
}

void PurchaseAdsPopup::OnDisable() { BackKey().RemoveEscClickDelegate(this, &PurchaseAdsPopup::OnClickBack); }

// Kept apart from OnClickBack so that leaving after a rewarded video is not logged as a cancel.
void PurchaseAdsPopup::GoBackQuietly() {
    Screens().TransitionToState(Screens().GetPreState(), true, false, true,
                                ScreenAnimType::ForwardScaleTransition, true, 0.2f);
}

void PurchaseAdsPopup::OnClickBack() {
    GoBackQuietly();
    Root().analyticsManager->LogEvent("no_ads_cancel");
}

void PurchaseAdsPopup::OnClickBuy() {
    // Without an ad-free product in the catalogue there is nothing to buy.
    if (productInfo.productId.empty()) return;
    Root().inAppManager->BuyProduct(productInfo.productId, {this, &PurchaseAdsPopup::OnPurchased});
}

void PurchaseAdsPopup::OnPurchased(const PurchaseRecord* purchase) {
    // Null, or a record of some other product, changes nothing here.
    if (!purchase || purchase->productId != productInfo.productId ||
        productInfo.itemCategory != LiveItemsCategory::REMOVE_ADD)
        return;
    // The purchase enters the queue before the sending starts. WalletPushes calls the same sending
    // method again after a pushed profile, once the socket is connected.
    StoreNoAdsPurchaseProcessToServer::setNoAdsIAPInQueue(purchase->transactionId, productInfo.productId);
    StoreNoAdsPurchaseProcessToServer::UpdateIAPNoAdsPurchase();
    // The profile is marked and saved without waiting for the server's answer, so that
    // ShowPriceIfNotOwned is not the only trace of the purchase on this device.
    Profile().eNoAds = 1;
    PlayerDataHandler::SavePlayerProfile();
    Root().analyticsManager->LogEvent("no_ads_purchase_success_popup");
    ShowPriceIfNotOwned();
}

void PurchaseAdsPopup::WatchVideo() {
    if (!InternetChecker::IsInternetAvailable(false)) {
        Log::Debug("No INternet Connection");
        return;
    }
    RewardVideo::Play({this, &PurchaseAdsPopup::AdCallbackHandler},
                      {this, &PurchaseAdsPopup::WatchVideoRetry});
    Root().analyticsManager->LogEvent("no_ads_video_watched");
}

void PurchaseAdsPopup::WatchVideoRetry() {
    RewardVideo::LogRetry();
    // Going through WatchVideo repeats the connection check, which may have a different result by
    // now.
    WatchVideo();
}

void PurchaseAdsPopup::AdCallbackHandler(AdStatus status) {
    switch (status) {
        case AdStatus::FAILED_TO_LOAD: RewardVideo::LogLoadFailed(); break;
        case AdStatus::OPENED:
            RewardVideo::HideLoader();
            RewardVideo::PauseAudio(true);
            break;
        case AdStatus::CLOSED: RewardVideo::Finish({this, &PurchaseAdsPopup::AdCallbackHandler}); break;
        case AdStatus::REWARDED:
            // Only from the top: a buddy request that came during the video lies over the popup, and the
            // step back would close it unanswered.
            if (Screens().currState ==
                StateOfCurrentGame(UiScreenState::PurchaseAdsPopup, UIState::PurchaseAdsPopup))
                GoBackQuietly();
            RewardVideo::Finish({this, &PurchaseAdsPopup::AdCallbackHandler});
            Screens().ShowToast(Locale::Ads_are_deactivated_for_this_s, 3);
            // Unlike eNoAds, this flag is not written to the profile.
            Constant::Run().videoWatchedForSession = true;
            break;
        default: break;
    }
}

}  // namespace Tarvelo
