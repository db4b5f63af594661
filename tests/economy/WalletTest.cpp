/*
 * Checks that balances stop at zero, that changes flagged as offline are also booked as pending
 * amounts, and that experience turns into levels one call at a time.
 */
#include "data/prefs/GameConstants.h"
#include "data/prefs/PlayerConstants.h"
#include "data/profile/PlayerDataHandler.h"
#include "economy/wallet/InventoryManager.h"
#include "economy/wallet/XPHandler.h"
#include "tests/support/EngineTest.h"

namespace Tarvelo {
namespace {

using Wallet = EngineTest;

TEST_F(Wallet, BooksOfflineChangesAndNeverGoesBelowZero) {
    InventoryManager wallet;
    wallet.AddCoins(100, false);
    wallet.AddCoins(50, true);
    EXPECT_EQ(PlayerConstants::ChipsToAdd.Get(), "50");
    EXPECT_EQ(FromJson<PlayerData>(GameConstants::PlayerDataJSON.Get())->nTotalChips, 150u);

    // The booking follows what was really taken, not what was asked for: 50 pending less the 150
    // held gives -100.
    wallet.RemoveCoins(UINT64_MAX, true);
    EXPECT_EQ(wallet.GetCoins(), 0);
    EXPECT_EQ(PlayerConstants::ChipsToAdd.Get(), "-100");

    wallet.AddDiamonds(2, false);
    wallet.AddDiamonds(-5, true);
    EXPECT_EQ(wallet.GetDiamonds(), 0);
    EXPECT_EQ(PlayerConstants::GemsToAdd.Get(), "-2");
}

TEST_F(Wallet, ExperienceRaisesOneLevelAtATime) {
    for (const auto& [level, limit] :
         std::map<unsigned, unsigned>{{0, 180}, {2, 270}, {13, 1260}, {14, 450}, {29, 900}, {100, 3690}}) {
        Profile().nLevel = level;
        EXPECT_EQ(XPHandler::CalculateXpLimitForLevel(), limit) << level;
    }
    EXPECT_EQ(XPHandler::CalculateXpAfterWon(1, 4, 3), 90u);
    EXPECT_EQ(XPHandler::CalculateXpAfterWon(0, 4, 3), 0u);

    // The 500 points pass one limit of 180 and leave 320 at level 2. That is above the limit of
    // 270 there, yet it is spent only by the next call, even one that adds nothing: 320 - 270 =
    // 50.
    Profile().nLevel = 0;
    XPHandler::AddToXP(500);
    EXPECT_EQ(std::pair(Profile().nLevel, Profile().nExp), std::pair(2u, 320u));
    EXPECT_EQ(PlayerDataHandler::Run().is4in1AlreadyCalled, 2);
    XPHandler::AddToXP(0);
    EXPECT_EQ(std::pair(Profile().nLevel, Profile().nExp), std::pair(3u, 50u));
}

}  // namespace
}  // namespace Tarvelo
