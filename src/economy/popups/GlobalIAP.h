// The quick-buy popup: it names the currency that has run out and offers, with one button, the first pack
// that covers the shortfall: coins bought with gems, or gems bought for money when the gems do not reach.
// Nothing opens it yet; ShowBuyPopup is its entry.
//
// Energy is not kept by the wallet, so an energy pack is never offered, and when no pack covers the
// shortfall the popup offers nothing and Buy buys nothing. Gems bought here are credited and queued for the
// server like any other purchase.
#pragma once

#include <optional>

#include "economy/store/InAppManager.h"

namespace Tarvelo {

enum class GlobalIAPState { GOLDS = 0, DIAMONDS = 1, ENERGY = 2 };

struct QuickBuyOffer {
    GlobalIAPState state = GlobalIAPState::GOLDS;
    // In its catalogue: InAppManager::coinEnergyInventry for coins, liveInventory for gems.
    std::size_t index = 0;
    int amount = 0;
    // Gems for coins; for gems, nothing (the service's price).
    int gemPrice = 0;
};

// The pack to offer for `required` in total of the state's currency, with the balances given.
std::optional<QuickBuyOffer> ChooseQuickBuy(GlobalIAPState state, std::int64_t required, std::int64_t coins,
                                            std::int64_t gems,
                                            const std::vector<CoinsEnergyProductInfo>& packs,
                                            const std::vector<LiveProductInfo>& live);

class GlobalIAP final : public Component {
public:
    void ShowBuyPopup(GlobalIAPState argState, int argRequireAmount);
    void OnBuyClick();
    void OnCancelClick();

private:
    void OnCreate() override;
    void OnGemsBought(const PurchaseRecord* purchase);

    std::optional<QuickBuyOffer> offer;
};

}  // namespace Tarvelo
