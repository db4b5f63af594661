/*
 * Tests which pack the quick-buy popup offers when the wallet falls short. The choice depends on
 * the missing amount, the player's gems and the order of the two product lists, and the offer
 * names a position in one of them.
 */
#include <gtest/gtest.h>

#include "economy/popups/GlobalIAP.h"

namespace Tarvelo {
namespace {

using enum GlobalIAPState;

CoinsEnergyProductInfo Pack(LocalItemsCategory category, int price, int reward) {
    return {.itemCategory = category,
            .buyCurrency = LocalItemsBuyCurrency::DIAMOND,
            .purchasePrice = price,
            .rewardValue = reward};
}

LiveProductInfo Live(LiveItemsCategory category, int reward) {
    return {.itemCategory = category, .productId = "p" + std::to_string(reward), .purchaseReward = reward};
}

TEST(QuickBuy, OffersTheFirstCoveringPackAndGemsWhenTheGemsFallShort) {
    // Positions count across categories: the first gold pack has index 1 because the energy pack
    // comes before it.
    const std::vector packs{Pack(LocalItemsCategory::ENERGY, 5, 1000),
                            Pack(LocalItemsCategory::GOLD, 20, 300),
                            Pack(LocalItemsCategory::GOLD, 90, 1500)};
    const std::vector live{Live(LiveItemsCategory::GOLD, 100), Live(LiveItemsCategory::DIAMOND, 10),
                           Live(LiveItemsCategory::DIAMOND, 20), Live(LiveItemsCategory::DIAMOND, 60)};
    const struct {
        GlobalIAPState state;
        std::int64_t required, coins, gems;
        // For 500 coins with 200 in hand, 300 are missing and pack 1 covers them exactly. Its
        // price is 20 gems, so a player with 5 is offered gems instead: the pack of 10 is below
        // the missing 15, and the one of 20 at index 2 fits. The live gold pack is passed over
        // there, as it brings no gems. For 70 gems with 20 in hand, the 50 missing lead to the
        // pack of 60.
        std::optional<std::tuple<GlobalIAPState, std::size_t, int>> offer;
    } cases[] = {
        {GOLDS, 500, 200, 50, {{GOLDS, 1, 300}}},
        {GOLDS, 500, 200, 5, {{DIAMONDS, 2, 20}}},  // 15 gems short of the pack
        {GOLDS, 1000, 200, 200, {{GOLDS, 2, 1500}}},
        {GOLDS, 9000, 0, 500, std::nullopt},  // no pack covers it
        {DIAMONDS, 70, 0, 20, {{DIAMONDS, 3, 60}}},
        {DIAMONDS, 500, 0, 0, std::nullopt},
        {ENERGY, 5, 0, 500, std::nullopt},  // the wallet keeps no energy
    };
    for (const auto& [state, required, coins, gems, expected] : cases) {
        const auto offer = ChooseQuickBuy(state, required, coins, gems, packs, live);
        // An ASSERT, because the comparison below reads the expected offer and must not run when
        // there is none.
        ASSERT_EQ(offer.has_value(), expected.has_value()) << required << ' ' << gems;
        if (offer) {
            EXPECT_EQ(std::tuple(offer->state, offer->index, offer->amount), *expected) << required;
        }
    }
}

}  // namespace
}  // namespace Tarvelo
