#include "economy/store/InAppManager.h"
#include "economy/store/PurchaseQueues.h"
#include "economy/wallet/InventoryManager.h"
#include "tests/support/ServerJourney.h"

namespace Tarvelo {
namespace {

constexpr const char* kPurchase = "/iap/purchase";
constexpr const char* kSheet = "PurchaseSheet/Bg/";
constexpr int kFirstCoinPack = 5000;

class Purchase : public ServerJourney {
protected:
    // Opens the store from the main menu and presses the first coin pack's buy button, by keys.
    // The store opens only while connected; `beforeBuying` may then stop the server.
    void AskForCoins(const std::function<void()>& beforeBuying = {}) {
        if (game->Screen() != "Store") game->Press("ObjectOnTop/BtnCoinStore");
        ASSERT_EQ(game->Screen(), "Store");
        if (beforeBuying) beforeBuying();
        game->Press("com.brimvale.coins.5000/BtnBuy");
        ASSERT_TRUE(game->TextAt(std::string(kSheet) + "TxtTestMark"));
    }

    static int Coins() { return static_cast<int>(Root().inventoryManager->GetCoins()); }
    static std::size_t Queued() { return CoinsQueue().Entries().size(); }
};

TEST_F(Purchase, CoinsBoughtWithTheServerStoppedArriveOnceOnEachSideAfterARestart) {
    LaunchOnline();
    const int before = Coins();
    const auto accountBefore = Account().nTotalChips;
    AskForCoins([&] { Wire().StopServer(); });
    EXPECT_EQ(*game->TextAt(std::string(kSheet) + "TxtTestMark"), "Test purchase: no money is charged");
    game->Press("BtnBuy");
    game->Wait(2);
    EXPECT_EQ(Coins(), before + kFirstCoinPack);
    EXPECT_EQ(Queued(), 1U);
    EXPECT_EQ(game->Screen(), "MainMenu");

    game->Restart();
    Wire().requests.clear();
    Wire().StartServer();
    game->ReachMainMenu();
    EXPECT_TRUE(game->WaitUntil([&] { return Queued() == 0; }, 15));
    game->Wait(3);
    EXPECT_EQ(CountOf(kPurchase), 1);
    EXPECT_EQ(Account().nTotalChips, accountBefore + kFirstCoinPack);
    EXPECT_EQ(Coins(), before + kFirstCoinPack);
    EXPECT_EQ(CoinsQueue().KindOf().columns.front().Get(), "[  ]");
}

TEST_F(Purchase, CancellingBuysNothing) {
    LaunchOnline();
    const int before = Coins();
    AskForCoins();
    game->Hit(Key::Back);
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "Store") << "the back key closes the sheet alone";
    EXPECT_FALSE(game->TextAt(std::string(kSheet) + "TxtTestMark"));
    AskForCoins();
    game->Press("BtnCancel");
    game->Wait(3);
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(Queued(), 0U);
    EXPECT_EQ(CountOf(kPurchase), 0);
    EXPECT_TRUE(Prefs().GetString(LocalPurchases::kUnfinishedKey, "[]") == "[]");
}

TEST_F(Purchase, APurchasePaidAndNotYetCreditedIsDeliveredAfterARestart) {
    LaunchOnline();
    const int before = Coins();
    const auto accountBefore = Account().nTotalChips;
    AskForCoins();
    game->Hit(Key::Select);
    // Paid, and the game goes before the service delivers.
    game->Step();
    EXPECT_EQ(Coins(), before);
    game->Restart();
    game->ReachMainMenu();
    EXPECT_TRUE(game->WaitUntil([&] { return Queued() == 0 && Account().nTotalChips != accountBefore; }, 15));
    game->Wait(3);
    EXPECT_EQ(Coins(), before + kFirstCoinPack);
    EXPECT_EQ(Account().nTotalChips, accountBefore + kFirstCoinPack);
    EXPECT_EQ(CountOf(kPurchase), 1);
}

TEST_F(Purchase, TheServerBooksAReceiptOnce) {
    LaunchOnline();
    const auto accountBefore = Account().nTotalChips;
    const std::string receipt = LocalPurchases::MakeReceipt("com.brimvale.coins.5000", "t1");
    // The same purchase queued twice over, as after a flush that overlapped an earlier one.
    for (int i = 0; i < 2; ++i) {
        CoinsQueue().Enqueue({"t1", receipt, "com.brimvale.coins.5000", "5000"});
        CoinsQueue().Flush();
    }
    game->Wait(2);
    EXPECT_EQ(Account().nTotalChips, accountBefore + kFirstCoinPack);
    EXPECT_EQ(Queued(), 0U);
    EXPECT_EQ(CountOf(kPurchase), 2);
}

}  // namespace
}  // namespace Tarvelo
