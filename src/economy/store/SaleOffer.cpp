/*
 * Fills a sale tile from an offer record, runs the offer countdown and buys the offer.
 * SetOfferData must come before a click on Buy, because the purchase and its delivery both read
 * the product kept there. The countdown is shared: InitTimer resumes or starts one device timer,
 * and UpdateTimerTexts writes its remaining time into all the sale tiles under a node.
 */
#include "economy/store/SaleOffer.h"

#include "data/static/GameDataHandler.h"
#include "engine/ui/Controls.h"
#include "net/socket/SocketEventReceiver.h"
#include "shell/Shell.h"
#include "shell/localization/Locale.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/time/CountdownTimers.h"
#include "shell/time/TimeFormator.h"

namespace Tarvelo {
namespace {

void OnTimerEnd() { Log::Info("Offer time ended"); }

// Gives the timer callback an object of the run to belong to, so it does not hang on a tile.
struct TimerEnd final : Object {
    void Ended() const { OnTimerEnd(); }
};

}  // namespace

REGISTER_COMPONENT(SaleOffer);

void SaleOffer::OnCreate() { Find<Button>("ImgYellowBg/BtnBuy").onClick.Add(this, &SaleOffer::OnClickBuy); }

void SaleOffer::SetOfferData(const StoreProduct& offer) {
    product = offer;
    const InAppManager& manager = *Root().inAppManager;
    // The text from the server's offer data stands until UpdateTimerTexts replaces it with the
    // running countdown.
    SetTerm(Find("ImgYellowBg/TxtEndsIn"), Locale::Ends_in_d1,
            {Root().gameDataHandler->GetStoreOffer().offer_ends});
    if (offer.originalStoreID.empty()) {
        SetPlainText(Find("ImgYellowBg/TxtOgPrice"), "");
    } else {
        SetTerm(Find("ImgYellowBg/TxtOgPrice"), Locale::Original_Price_d1,
                {manager.GetLiveIAPPrize(offer.originalStoreID)});
    }
    SetPlainText(Find("ImgYellowBg/BtnBuy/Text"), manager.GetLiveIAPPrize(offer.storeID));
    const bool isSingle = offer.count.size() == 1;
    Find("ImgBlueStrip/TxtTitle").SetActive(isSingle);
    Find("ImgBlueStrip/ComboOffer").SetActive(!isSingle);
    if (isSingle) {
        SetPlainText(Find("ImgBlueStrip/TxtTitle"), std::to_string(offer.count[0]));
        SetTerm(Find("ImgRedBg/TxtSide"), Locale::Super_Sale_Flat_d1_OFF, {std::to_string(offer.discount)});
        // The first item kind picks the icon: gold shows coins, and anything else, also a missing
        // kind, shows diamonds.
        const bool isCoins =
            !offer.item.empty() && offer.item[0] == static_cast<int>(LiveItemsCategory::GOLD);
        Find("ImgBlueStrip/TxtTitle/ImgCoins").SetActive(isCoins);
        Find("ImgBlueStrip/TxtTitle/ImgDiamonds").SetActive(!isCoins);
    } else if (offer.count.size() >= 2) {
        SetTerm(Find("ImgRedBg/TxtSide"), Locale::Combo_Offer_Save_d1, {std::to_string(offer.discount)});
        // By kind, not by position: the tile promises what the purchase credits.
        const auto [gems, coins] = OfferAmounts(offer);
        SetPlainText(Find("ImgBlueStrip/ComboOffer/TxtCoins"), std::to_string(coins));
        SetPlainText(Find("ImgBlueStrip/ComboOffer/TxtDiamonds"), fmt::format("{} +", gems));
    }
}

void SaleOffer::InitTimer(DeviceTimer& timer, int seconds) {
    const Callback<> ended{&PerRun<TimerEnd>(), &TimerEnd::Ended};
    const bool resumed = timer.ResumeTimer(kOfferTimerId, ended);
    // A positive number of seconds restarts the timer even if one was resumed, so 3600 sets a
    // fresh hour. With 0, a resumed timer runs on untouched.
    if (seconds > 0 || !resumed) timer.StartTimer(seconds, ended, kOfferTimerId);
}

void SaleOffer::UpdateTimerTexts(const DeviceTimer& timer, Node& tiles) {
    if (!timer.GetIsTimerRunning()) return;
    const std::string left = TimeFormator::FormatedTimeForOffers(timer.GetRemainingTime());
    for (int i = 0; i < tiles.ChildCount(); ++i) {
        // The node may hold other children; those without a SaleOffer are passed over.
        if (tiles.Child(i).TryGet<SaleOffer>())
            SetTerm(tiles.Child(i).Find("ImgYellowBg/TxtEndsIn"), Locale::Ends_in_d1, {left});
    }
}

void SaleOffer::OnClickBuy() {
    Log::Info("Buying in offer");
    Root().inAppManager->BuyProduct(product.storeID, {this, &SaleOffer::OnPurchased});
}

void SaleOffer::OnPurchased(const PurchaseRecord* purchase) {
    const LiveProductInfo* live = Root().inAppManager->Find(product.storeID);
    // Delivery needs a record, for this very product, and its catalogue entry. A null record, or
    // one for another product, credits nothing.
    if (!purchase || purchase->productId != product.storeID || !live) return;
    // The amounts come from the same offer record, so the queue carries what was credited.
    Root().inAppManager->Deliver(*live, *purchase);
    // No flight shows it, and the player may have left the store for a screen with a wallet meanwhile.
    Bus().onPlayerInventoryUpdate();
}

}  // namespace Tarvelo
