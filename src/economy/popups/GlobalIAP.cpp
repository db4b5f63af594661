/*
 * Offers a quick purchase when the player lacks coins or gems. ShowBuyPopup has ChooseQuickBuy
 * pick one offer, keeps it in the offer field and words the message from it; OnBuyClick and
 * OnGemsBought then act on that same offer. Coins are paid for with gems at once, while gems go
 * through the store and are delivered in the callback.
 */
#include "economy/popups/GlobalIAP.h"

#include "economy/wallet/InventoryManager.h"
#include "engine/ui/Controls.h"
#include "shell/Shell.h"
#include "shell/localization/LocalizeMe.h"

namespace Tarvelo {
namespace {

const char* NameOf(GlobalIAPState state) {
    switch (state) {
        case GlobalIAPState::GOLDS: return "GOLDS";
        case GlobalIAPState::DIAMONDS: return "DIAMONDS";
        case GlobalIAPState::ENERGY: return "ENERGY";
    }
    return "";
}

// Takes the first gem product that covers the need, in catalogue order and not by price. The gem
// price is 0 because the store charges for it.
std::optional<QuickBuyOffer> GemPack(std::int64_t required, const std::vector<LiveProductInfo>& live) {
    for (std::size_t i = 0; i < live.size(); ++i) {
        if (live[i].itemCategory == LiveItemsCategory::DIAMOND && live[i].purchaseReward >= required)
            return QuickBuyOffer{GlobalIAPState::DIAMONDS, i, live[i].purchaseReward, 0};
    }
    return std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(GlobalIAP);

// Say 500 coins are required and the player has 200 coins and 12 gems. The shortfall is 300, so a
// pack of 100 coins is passed over and one of 400 for 20 gems fits. As 12 gems do not pay for it,
// the result is a gem product of at least 8. With 20 gems it would be the coin pack itself.
std::optional<QuickBuyOffer> ChooseQuickBuy(GlobalIAPState state, std::int64_t required, std::int64_t coins,
                                            std::int64_t gems,
                                            const std::vector<CoinsEnergyProductInfo>& packs,
                                            const std::vector<LiveProductInfo>& live) {
    if (state == GlobalIAPState::ENERGY) return std::nullopt;
    if (state == GlobalIAPState::DIAMONDS) return GemPack(required - gems, live);
    const std::int64_t shortfall = required - coins;
    for (std::size_t i = 0; i < packs.size(); ++i) {
        const CoinsEnergyProductInfo& pack = packs[i];
        if (pack.itemCategory != LocalItemsCategory::GOLD ||
            pack.buyCurrency != LocalItemsBuyCurrency::DIAMOND || pack.rewardValue < shortfall) {
            continue;
        }
        // Short of gems for it too: offer those first.
        if (gems < pack.purchasePrice) return GemPack(pack.purchasePrice - gems, live);
        return QuickBuyOffer{GlobalIAPState::GOLDS, i, pack.rewardValue, pack.purchasePrice};
    }
    return std::nullopt;
}

void GlobalIAP::OnCreate() {
    Find<Button>("Popup/ButtonBuy").onClick.Add(this, &GlobalIAP::OnBuyClick);
    Find<Button>("Popup/ButtonNo").onClick.Add(this, &GlobalIAP::OnCancelClick);
}

void GlobalIAP::ShowBuyPopup(GlobalIAPState argState, int argRequireAmount) {
    const InAppManager& manager = *Root().inAppManager;
    const InventoryManager& wallet = *Root().inventoryManager;
    // The index in the offer points into coinEnergyInventry for GOLDS and into liveInventory for
    // DIAMONDS, so the state must be checked before it is used.
    offer = ChooseQuickBuy(argState, argRequireAmount, wallet.GetCoins(), wallet.GetDiamonds(),
                           manager.coinEnergyInventry, manager.liveInventory);
    GetNode().SetActive(true);
    Find<Button>("Popup/ButtonBuy").SetInteractable(offer.has_value());
    Find<Button>(offer ? "Popup/ButtonBuy" : "Popup/ButtonNo").Select();
    if (!offer)
        return SetPlainText(Find("Popup/TextMessage"), fmt::format("You are out of {}.", NameOf(argState)));
    const std::string cost = offer->state == GlobalIAPState::DIAMONDS
                                 ? manager.GetLiveIAPPrize(manager.liveInventory[offer->index].productId)
                                 : std::to_string(offer->gemPrice);
    // The text names what is offered, not what was asked for: a request for coins may end in an
    // offer of gems.
    SetPlainText(Find("Popup/TextMessage"), fmt::format("You are out of {0}.\nBuy {1} {0} \nfor {2}",
                                                        NameOf(offer->state), offer->amount, cost));
}

void GlobalIAP::OnBuyClick() {
    GetNode().SetActive(false);
    // The offer stays set after the popup closes, because OnGemsBought compares the purchase with
    // it.
    if (!offer) return;
    InAppManager& manager = *Root().inAppManager;
    if (offer->state == GlobalIAPState::GOLDS) {
        Root().inventoryManager->RemoveDiamonds(offer->gemPrice, true);
        Root().inventoryManager->AddCoins(offer->amount, true);
    } else {
        manager.BuyProduct(manager.liveInventory[offer->index].productId, {this, &GlobalIAP::OnGemsBought});
    }
}

void GlobalIAP::OnGemsBought(const PurchaseRecord* purchase) {
    const LiveProductInfo* product = purchase ? Root().inAppManager->Find(purchase->productId) : nullptr;
    // Delivery needs a known gem product that is also the one offered; a null purchase or another
    // product is passed over.
    if (!product || product->itemCategory != LiveItemsCategory::DIAMOND || !offer ||
        Root().inAppManager->liveInventory[offer->index].productId != product->productId) {
        return;
    }
    Root().inAppManager->Deliver(*product, *purchase);
}

void GlobalIAP::OnCancelClick() { GetNode().SetActive(false); }

}  // namespace Tarvelo
