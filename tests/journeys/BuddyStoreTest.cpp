#include "tests/support/Purchases.h"

namespace Tarvelo {
namespace {

TEST_F(Purchase, BuddySlotsRaiseTheLimitAndARefundPushLowersItAgain) {
    LaunchOnline();
    const int limit = Profile().iMaxBuddyCount;
    Root().inAppManager->BuyProduct("com.brimvale.buddy.tier11", {});
    game->Wait(0.5);
    game->Press("BtnBuy");
    game->Wait(3);
    EXPECT_EQ(Profile().iMaxBuddyCount, limit + 10);
    EXPECT_TRUE(game->WaitUntil([] { return BuddiesQueue().Entries().empty(); }));
    EXPECT_EQ(Account().iMaxBuddyCount, limit + 10);

    // The test has made a single purchase, so the first cell of the first row is its id.
    const std::string transaction = Server().database.Run("SELECT transaction_id FROM purchases")[0][0];
    // This push and the refund after it must cost the slots only once: the limit ends at limit,
    // not limit - 10, and no error is logged.
    Server().sockets.PushPlain(Profile()._id, "iapStatusChange", Json{{"status", 4}, {"data", "unsound"}});
    ASSERT_TRUE(Server().purchases.Refund(Profile()._id, transaction));
    game->Wait(1);
    EXPECT_EQ(Profile().iMaxBuddyCount, limit + 10) << "applied 3 seconds later";
    // One second and three more make four, which is past the 3-second delay.
    game->Wait(3);
    EXPECT_EQ(Profile().iMaxBuddyCount, limit);
    EXPECT_TRUE(Root().inAppManager->validationFailedBool);
    EXPECT_EQ(Root().inAppManager->validationFailed.status, "4");
    EXPECT_EQ(game->Errors(), 0);
}

TEST_F(Purchase, TheBuddyStoreOffersEachChainInTurnAndAgainAfterARefund) {
    LaunchOnline();
    const int limit = Profile().iMaxBuddyCount;
    // Lists the active rows in their order on screen. The prefix "com.brimvale.buddy." has 19
    // characters, so "com.brimvale.buddy.tier11" becomes "tier11"; a shorter name would make
    // substr throw.
    const auto shown = [this] {
        std::vector<std::string> strips;
        Node& content =
            Root().UIPanels[UiScreenState::BuddiesStoreScreen]->Find("BuddiesStoreParent/Viewport/Content");
        for (int i = 0; i < content.ChildCount(); ++i) {
            if (content.Child(i).IsActive()) strips.push_back(content.Child(i).Name().substr(19));
        }
        return strips;
    };
    OpenScreen(UiScreenState::BuddiesStoreScreen);
    game->Wait(1);
    EXPECT_EQ(shown(), (std::vector<std::string>{"tier11", "tier21", "single"}));
    ExpectFitForTheSofa();
    // The row's button only opens the purchase sheet; the sheet's own BtnBuy pays.
    game->Press("com.brimvale.buddy.tier11/BtnBuy");
    game->Press("BtnBuy");
    game->Wait(3);
    // Only the bought chain moves on, from tier11 to tier12.
    EXPECT_EQ(shown(), (std::vector<std::string>{"tier12", "tier21", "single"}));
    EXPECT_EQ(Profile().iMaxBuddyCount, limit + 10);
    EXPECT_EQ(game->TextAt("Txtheading"), fmt::format("BRIMVALE BUDDIES (0/{})", limit + 10));
    ASSERT_TRUE(game->WaitUntil([] { return BuddiesQueue().Entries().empty(); }));

    game->Hit(Key::Back);
    game->Wait(1);
    const std::string transaction = Server().database.Run("SELECT transaction_id FROM purchases")[0][0];
    ASSERT_TRUE(Server().purchases.Refund(Profile()._id, transaction));
    game->Wait(4);
    EXPECT_EQ(Profile().iMaxBuddyCount, limit);
    OpenScreen(UiScreenState::BuddiesStoreScreen);
    game->Wait(1);
    EXPECT_EQ(shown(), (std::vector<std::string>{"tier11", "tier21", "single"}));
    // The store has taken it back, and sells it again.
    game->Press("com.brimvale.buddy.tier11/BtnBuy");
    EXPECT_TRUE(game->TextAt(std::string(kSheet) + "TxtTestMark"));
    EXPECT_EQ(game->Errors(), 0);
}

TEST_F(Purchase, TheBuddyStoreOfASnakesAndLaddersMatchLeadsBackToTheOpponent) {
    LaunchToMenu({.server = "none"});
    Root().TransitToGame(Games::SNL);
    game->Wait(0.5);
    game->Press("BtnComputerMode");
    SNL::InGameUi& ui = GameControllerSNL::GetInstance()->inGameUi();
    ui.TransitionState(SNL::InGameState::IngameBuddiesStore);
    game->Wait(1);
    // Focus must start on the first offer, as the player moves by keys.
    EXPECT_TRUE(game->FocusPath().ends_with("com.brimvale.buddy.tier11/BtnBuy")) << game->FocusPath();
    game->Hit(Key::Back);
    game->Wait(1);
    EXPECT_EQ(ui.currentState, SNL::InGameState::UserProfileScreenSNL);
    EXPECT_EQ(game->Errors(), 0);
}

TEST_F(Purchase, AShortBuddyCatalogueEndsInTheNothingToBuyNote) {
    LaunchOnline();
    // Only the first tier of a chain: buying it reveals a second tier that is not there.
    std::erase_if(Root().inAppManager->liveInventory, [](const LiveProductInfo& product) {
        // Items of other categories stay in the inventory.
        return product.itemCategory == LiveItemsCategory::BUDDIES_SLOT &&
               product.productId != "com.brimvale.buddy.tier11";
    });
    OpenScreen(UiScreenState::BuddiesStoreScreen);
    game->Wait(1);
    Node& screen = *Root().UIPanels[UiScreenState::BuddiesStoreScreen];
    EXPECT_FALSE(screen.Find("NoIAPText").IsActive());
    game->Press("com.brimvale.buddy.tier11/BtnBuy");
    game->Press("BtnBuy");
    game->Wait(3);
    EXPECT_TRUE(screen.Find("NoIAPText").IsLive());
    EXPECT_EQ(game->Screen(), "BuddiesStoreScreen");
    // With no offer left to focus, the back button must take the focus.
    EXPECT_TRUE(game->FocusPath().ends_with("BtnBack")) << game->FocusPath();
    EXPECT_EQ(game->Errors(), 0);
}

}  // namespace
}  // namespace Tarvelo
