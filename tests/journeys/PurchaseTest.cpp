#include "ads/AdController.h"
#include "data/prefs/GameConstants.h"
#include "data/prefs/GamePlayPrefs.h"
#include "data/prefs/PlayerConstants.h"
#include "data/static/GameDataHandler.h"
#include "economy/popups/GlobalIAP.h"
#include "economy/popups/NotEnoughPopup.h"
#include "economy/promo/InstallAndEarn.h"
#include "economy/store/BuddiesStoreScreen.h"
#include "economy/store/InAppManager.h"
#include "economy/store/PurchaseQueues.h"
#include "economy/store/Store.h"
#include "economy/wallet/CurrencyAnimation.h"
#include "economy/wallet/InventoryManager.h"
#include "engine/base/Strings.h"
#include "engine/devices/Device.h"
#include "engine/ui/Controls.h"
#include "ludo/match/InGameController.h"
#include "ludo/match/InGameUIManager.h"
#include "menus/modes/SelectGameMode.h"
#include "online/lobby/LobbySelection.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/root/GameControllers.h"
#include "snl/match/InGameUi.h"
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
    static const CurrencyAnimation& Flights() {
        return Root().currentGameController->uiManager().Get<CurrencyAnimation>();
    }
    static std::string Panel(int state, const std::string& path) {
        return Root().UIPanels[state]->Find<Text>(path).GetText();
    }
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

// The buddy store chooses its focus again whenever its strips change, also under the sheet.
TEST_F(Purchase, TheSheetKeepsTheFocusFromTheScreenBeneathAndGivesItBackWhereThatScreenPutIt) {
    LaunchOnline();
    OpenScreen(UiScreenState::BuddiesStoreScreen);
    game->Wait(1);
    game->Press("com.brimvale.buddy.tier21/BtnBuy");
    ASSERT_THAT(game->FocusPath(), testing::StartsWith(kSheet));
    Root().UIPanels[UiScreenState::BuddiesStoreScreen]->Get<BuddiesStoreScreen>().SetSelection();
    game->Step();
    EXPECT_THAT(game->FocusPath(), testing::StartsWith(kSheet));
    game->Hit(Key::Right);
    EXPECT_THAT(game->FocusPath(), testing::StartsWith(kSheet)) << "the keys stay on the sheet";
    game->Hit(Key::Back);
    game->Wait(0.5);
    EXPECT_THAT(game->FocusPath(), testing::EndsWith("com.brimvale.buddy.tier11/BtnBuy"));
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

TEST_F(Purchase, AnOfferAnswerRemovesTheOfferItAnswers) {
    LaunchOnline();
    const char* offer = "brimvale.offer.coins";
    // The first is refused, so only the second may leave.
    OffersQueue().Enqueue({"o1", "not a receipt", offer, "0", "0"});
    OffersQueue().Enqueue({"o2", LocalPurchases::MakeReceipt(offer, "o2"), offer, "0", "0"});
    OffersQueue().Flush();
    game->Wait(2);
    ASSERT_EQ(OffersQueue().Entries().size(), 1U);
    EXPECT_EQ(OffersQueue().Entries()[0][0], "o1");
    EXPECT_EQ(game->Errors(), 0);
}

TEST_F(Purchase, TwoPressesPayOnceAndAPurchaseWithoutAScreenIsStillCredited) {
    LaunchOnline();
    const int before = Coins();
    int credited = 0;
    Object caller;
    const auto credit = [&](const PurchaseRecord* purchase) {
        if (purchase) ++credited;
    };
    AskForCoins();
    Root().inAppManager->BuyProduct("com.brimvale.coins.5000", {&caller, credit});
    game->Wait(3);
    game->Press("BtnBuy");
    game->Wait(3);
    EXPECT_EQ(credited, 0) << "the second press was refused while the sheet was open";
    EXPECT_EQ(Coins(), before + kFirstCoinPack) << "and the purchase was credited by its category";
    EXPECT_EQ(Account().nTotalChips, Profile().nTotalChips);
}

// A purchase that the service completes as the other game begins to load is credited; the panels are still
// the old scene's, so no coins fly, and nothing is looked for in them.
TEST_F(Purchase, CoinsBoughtAsTheOtherGameLoadsAreCreditedWithoutAFlight) {
    LaunchOnline();
    const int before = Coins();
    AskForCoins();
    Root().TransitToGame(Games::SNL);
    ASSERT_TRUE(Root().isSceneLoading);
    const PurchaseRecord bought{"com.brimvale.coins.5000", "t-switch", "receipt"};
    static_cast<PurchaseListener&>(*Root().inAppManager).ProcessPurchase(bought);
    EXPECT_EQ(game->Errors(), 0);
    ASSERT_TRUE(game->WaitUntil([] { return !Root().isSceneLoading; }, 10));
    game->Wait(2);
    EXPECT_EQ(Coins(), before + kFirstCoinPack);
}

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

    const std::string transaction = Server().database.Run("SELECT transaction_id FROM purchases")[0][0];
    Server().sockets.PushPlain(Profile()._id, "iapStatusChange", Json{{"status", 4}, {"data", "unsound"}});
    ASSERT_TRUE(Server().purchases.Refund(Profile()._id, transaction));
    game->Wait(1);
    EXPECT_EQ(Profile().iMaxBuddyCount, limit + 10) << "applied 3 seconds later";
    game->Wait(3);
    EXPECT_EQ(Profile().iMaxBuddyCount, limit);
    EXPECT_TRUE(Root().inAppManager->validationFailedBool);
    EXPECT_EQ(Root().inAppManager->validationFailed.status, "4");
    EXPECT_EQ(game->Errors(), 0);
}

TEST_F(Purchase, TheRemoveAdsPurchaseSurvivesARestart) {
    LaunchOnline();
    game->Press("BtnRemoveAds");
    ASSERT_EQ(game->Screen(), "PurchaseAdsPopup");
    game->Press("ImgBg/Btnprice");
    ASSERT_TRUE(game->TextAt(std::string(kSheet) + "TxtTestMark"));
    game->Press(std::string(kSheet) + "BtnBuy");
    game->Wait(2);
    EXPECT_EQ(Profile().eNoAds, 1);
    EXPECT_EQ(game->Screen(), "PurchaseAdsPopup") << "the popup stays open";
    EXPECT_FALSE(AdController::instance->CanShowAd());
    EXPECT_TRUE(game->WaitUntil([] { return NoAdsQueue().Entries().empty(); }));
    EXPECT_EQ(Account().eNoAds, 1);

    game->Restart();
    game->ReachMainMenu();
    game->Wait(3);
    EXPECT_EQ(Profile().eNoAds, 1);
    EXPECT_FALSE(AdController::instance->CanShowAd());
    EXPECT_FALSE(AdController::instance->IsAdAvailable(AdType::INTERSTITIAL_POST));
    EXPECT_TRUE(AdController::instance->IsAdAvailable(AdType::VIDEO));
    EXPECT_TRUE(NoAdsQueue().Entries().empty()) << "confirmed once, before the restart";
    EXPECT_EQ(game->Errors(), 0);
}

TEST_F(Purchase, TheNotEnoughPopupsLeadToTheStoreOrBack) {
    LaunchOnline();
    ASSERT_EQ(NotEnoughPopup::StoreState(), 0) << "no lobby has chosen a store yet";
    OpenScreen(UiScreenState::NotEnoughPopup);
    game->Wait(1);
    game->Press("BtnGetMoreCoin");
    EXPECT_EQ(game->Screen(), "Store");
    game->Hit(Key::Back);
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "NotEnoughPopup");
    game->Hit(Key::Back);
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "MainMenu");

    OpenScreen(UiScreenState::NotEnoughDiamondsPopup);
    game->Wait(1);
    EXPECT_EQ(game->TextAt("BtnFreeDiamonds/Count/TxtCount"), "3") << "a new player has every gem video";
    ExpectFitForTheSofa();
    game->Press("BtnBuyNow");
    EXPECT_EQ(game->Screen(), "Store");
    EXPECT_TRUE(Root().UIPanels[UiScreenState::Store]->Get<Store>().tglDiamonds->IsOn());
    EXPECT_EQ(GameConstants::IsStoreOpenedFromLobby.Get(), 1);
    game->Press("BtnBack");
    EXPECT_EQ(GameConstants::IsStoreOpenedFromLobby.Get(), 0);
    EXPECT_EQ(game->Errors(), 0);
}

TEST_F(Purchase, TheSnakesAndLaddersStoreSellsCoinPacksAndReturns) {
    LaunchOnline();
    const int before = Coins();
    game->Press("ObjectsOnMiddle/BtnSnl");
    game->Wait(3);
    game->Press("ObjectsOnTop/BtnStore");
    ASSERT_EQ(game->Screen(), "StoreSNL");
    EXPECT_EQ(game->FocusPath().ends_with("com.brimvale.coins.5000/BtnBuy"), true) << game->FocusPath();
    EXPECT_FALSE(game->TextAt("Video/BtnBuy/Count/TxtCount")) << "no free-coin videos are left";
    ExpectFitForTheSofa();
    game->Press("com.brimvale.coins.15000/BtnBuy");
    game->Press("BtnBuy");
    game->Wait(3);
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_EQ(Coins(), before + 15000);
    EXPECT_TRUE(game->WaitUntil([] { return Queued() == 0; }));
    EXPECT_EQ(Account().nTotalChips, before + 15000);
    // Unlike the Ludo store, this one counts no clicks.
    for (const std::string& event : LoggedEvents())
        EXPECT_THAT(event, testing::Not(testing::HasSubstr("in_app_purchase_clicks")));
}

TEST_F(Purchase, GemsBoughtInAMatchReturnToTheUndoPopup) {
    LaunchOnline();
    const int gems = static_cast<int>(Root().inventoryManager->GetDiamonds());
    for (const char* button : {"BtnComputerMode", "BtnNext", "BtnPlay"}) game->Press(button);
    InGameUIManager& match = *BV::GameController::GetInstance()->inGameController().inGameUIManager;
    match.TransitionToState(INGAME_STATE::INGAME_STORE);
    game->Wait(1);
    EXPECT_TRUE(game->FocusPath().ends_with("com.brimvale.gems.20/BtnBuy")) << game->FocusPath();
    game->Press("com.brimvale.gems.60/BtnBuy");
    game->Press("BtnBuy");
    game->Wait(3);
    EXPECT_EQ(Root().inventoryManager->GetDiamonds(), gems + 60);
    EXPECT_EQ(game->MatchState(), "UNDO_MESSAGE_SCREEN");
    EXPECT_TRUE(game->WaitUntil([] { return GemsQueue().Entries().empty(); }));

    match.TransitionToState(INGAME_STATE::INGAME_BUDDIES_STORE);
    game->Wait(1);
    EXPECT_TRUE(game->FocusPath().ends_with("com.brimvale.buddy.tier11/BtnBuy")) << game->FocusPath();
    game->Hit(Key::Back);
    game->Wait(1);
    EXPECT_EQ(game->MatchState(), "USER_PROFILE");
    EXPECT_EQ(game->Errors(), 0);
}

TEST_F(Purchase, TheBuddyStoreOffersEachChainInTurnAndAgainAfterARefund) {
    LaunchOnline();
    const int limit = Profile().iMaxBuddyCount;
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
    game->Press("com.brimvale.buddy.tier11/BtnBuy");
    game->Press("BtnBuy");
    game->Wait(3);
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
    EXPECT_EQ(game->Errors(), 0);
}

TEST_F(Purchase, AComboOfferCreditsItsGemsAndCoinsOnceOnEachSide) {
    LaunchOnline();
    const int coins = Coins();
    const auto gems = Root().inventoryManager->GetDiamonds();
    game->Press("ObjectOnTop/BtnCoinStore");
    game->Press("TglOffers");
    EXPECT_TRUE(game->TextAt("brimvale.offer.bundle/ImgYellowBg/TxtEndsIn")->starts_with("Ends in "));
    EXPECT_EQ(game->TextAt("brimvale.offer.bundle/ImgBlueStrip/ComboOffer/TxtDiamonds"), "150 +");
    ExpectFitForTheSofa();
    game->Press("brimvale.offer.bundle/ImgYellowBg/BtnBuy");
    game->Press("BtnBuy");
    game->Wait(3);
    EXPECT_EQ(Coins(), coins + 30000);
    EXPECT_EQ(Root().inventoryManager->GetDiamonds(), gems + 150);
    ASSERT_TRUE(game->WaitUntil([] { return OffersQueue().Entries().empty(); }));
    EXPECT_EQ(Account().nTotalChips, coins + 30000);
    EXPECT_EQ(Account().nTotalGems, gems + 150);
}

TEST_F(Purchase, AnInstallFoundAfterAClaimPaysItsRewardOnceAsPendingCoins) {
    LaunchOnline();
    const int coins = Coins();
    game->Press("ObjectOnTop/BtnCoinStore");
    game->Press("BtnInstallApps");
    ASSERT_EQ(game->Screen(), "CustomPromoPopup");
    EXPECT_TRUE(game->TextAt("Empty/LblNothing_here_yet")) << game->Texts().size();
    Node& content =
        Root().UIPanels[UiScreenState::CustomPromoPopup]->Find("AddsScroll View/Viewport/Content");
    // Nothing fills the list yet; the list empties itself each time it shows.
    const auto place = [&]() -> Node& {
        Node& tile = content.Instantiate("economy/promo/InstallAndEarnPrefab");
        tile.Get<PromoAppPrefabData>().CreateInstallAndEarnObject(
            {.id = "com.tarvelo.other",
             .chips = 500,
             .game_id = 7,
             .redirect = "https://brimvale.example/other"});
        game->Wait(0.5);
        return tile;
    };
    place();
    game->Press("BtnClaim");
    EXPECT_EQ(Service<Device>().LastOpenedUrl(), "https://brimvale.example/other");
    EXPECT_EQ(game->Screen(), "GetRewardAfterGameInstallPopup");
    EXPECT_EQ(game->TextAt("ImgBg/TxtReward"), "You will be rewarded 500 coins once the app is installed.");
    game->Press("BtnExit");
    EXPECT_EQ(game->Screen(), "CustomPromoPopup");
    Node& tile = place();
    game->Wait(11);
    EXPECT_EQ(Coins(), coins) << "not installed yet";
    EXPECT_EQ(PromoClaims().Entries().size(), 1U);

    Service<Device>().facts.installedPackages.push_back("com.tarvelo.other");
    game->Wait(6);
    EXPECT_EQ(Coins(), coins + 500);
    EXPECT_FALSE(tile.IsActive());
    EXPECT_TRUE(game->WaitUntil([] { return PromoClaims().Entries().empty(); }));
    game->Wait(2);
    EXPECT_EQ(Coins(), coins + 500) << "the acknowledgement adds nothing";

    // Claimed again and found installed again: it pays no more.
    Node& again = place();
    again.Get<PromoAppPrefabData>().OnClickClaim();
    game->Wait(1);
    game->Press("BtnExit");
    place();
    game->Wait(6);
    EXPECT_EQ(Coins(), coins + 500);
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
    EXPECT_TRUE(game->FocusPath().ends_with("com.brimvale.buddy.tier11/BtnBuy")) << game->FocusPath();
    game->Hit(Key::Back);
    game->Wait(1);
    EXPECT_EQ(ui.currentState, SNL::InGameState::UserProfileScreenSNL);
    EXPECT_EQ(game->Errors(), 0);
}

TEST_F(Purchase, ABoughtPackFliesToTheWalletOfTheScreenTheStoreWasOpenedFrom) {
    LaunchOnline();
    // Reads the balance as it is once the count has ended: the server's word may have come meanwhile.
    const auto expectCounted = [&](int state, const std::string& text, const std::uint64_t& balance) {
        game->Wait(0.6);
        EXPECT_NE(Panel(state, text), FormatAmount(static_cast<std::int64_t>(balance))) << "still counting";
        game->Wait(2);
        EXPECT_EQ(Panel(state, text), FormatAmount(static_cast<std::int64_t>(balance)));
    };
    AskForCoins();
    game->Press("BtnBuy");
    EXPECT_TRUE(game->WaitUntil([&] { return game->Screen() == "MainMenu"; }, 5));
    EXPECT_EQ(Flights().Particles(CurrencyType::CHIPS).size(), 50U);
    expectCounted(UiScreenState::MainMenu, "ObjectOnTop/BtnCoinStore/TxtCoinValue", Profile().nTotalChips);

    game->Press("ObjectOnTop/BtnDiamondStore");
    game->Press("com.brimvale.gems.60/BtnBuy");
    game->Press("BtnBuy");
    EXPECT_TRUE(game->WaitUntil([&] { return game->Screen() == "MainMenu"; }, 5));
    EXPECT_EQ(Flights().Particles(CurrencyType::GEMS).size(), 50U);
    expectCounted(UiScreenState::MainMenu, "ObjectOnTop/BtnDiamondStore/Text", Profile().nTotalGems);

    // Short of the stake: the coins go to the set-up behind the not-enough popup.
    BV::SelectGameMode::OMPModeSelection.Set(BV::SelectGameMode::kClassic);
    Profile().nTotalChips = 249;
    OpenScreen(UiScreenState::OnlineSelectionScreen);
    game->Wait(0.5);
    game->Press("BtnPlay");
    ASSERT_EQ(game->Screen(), "NotEnoughPopup");
    game->Press("BtnGetMoreCoin");
    ASSERT_EQ(game->Screen(), "Store");
    game->Press("TglCoins");
    game->Press("com.brimvale.coins.5000/BtnBuy");
    game->Press("BtnBuy");
    EXPECT_TRUE(game->WaitUntil([&] { return game->Screen() == "NotEnoughPopup"; }, 5));
    EXPECT_EQ(Panel(UiScreenState::OnlineSelectionScreen, "TopObject/CoinsImg/CoinText"), "249");
    expectCounted(UiScreenState::OnlineSelectionScreen, "TopObject/CoinsImg/CoinText", Profile().nTotalChips);

    game->Hit(Key::Back);
    Screens().TransitionToSingleState(UiScreenState::MainMenu);
    game->Wait(0.5);
    game->Press("ObjectsOnMiddle/BtnSnl");
    game->Wait(3);
    game->Press("ObjectsOnTop/BtnStore");
    game->Press("com.brimvale.coins.5000/BtnBuy");
    game->Press("BtnBuy");
    EXPECT_TRUE(game->WaitUntil([&] { return game->Screen() == "MainMenu"; }, 5));
    EXPECT_EQ(Flights().Particles(CurrencyType::CHIPS).size(), 50U);
    expectCounted(UIState::MainMenu, "ObjectsOnTop/ImgCoin/TxtCoinValue", Profile().nTotalChips);

    // The same from the private-room lobby of Snakes and Ladders.
    Profile().nTotalChips = 50;
    OpenScreen(UIState::PMPLobbySelection);
    game->Wait(0.5);
    game->Press("BtnCreate");
    game->Press("BtnCreateRoom");
    ASSERT_EQ(game->Screen(), "NotEnoughPopup");
    game->Press("BtnGetMoreCoin");
    ASSERT_EQ(game->Screen(), "StoreSNL");
    game->Press("com.brimvale.coins.5000/BtnBuy");
    game->Press("BtnBuy");
    EXPECT_TRUE(game->WaitUntil([&] { return game->Screen() == "NotEnoughPopup"; }, 5));
    EXPECT_EQ(Panel(UIState::PMPLobbySelection, "GameSelectionPanel/TxtCoins"), "50");
    expectCounted(UIState::PMPLobbySelection, "GameSelectionPanel/TxtCoins", Profile().nTotalChips);
    EXPECT_EQ(game->Errors(), 0);
}

TEST_F(Purchase, TheGemWarningGoesOnToTheTableOrToTheNotEnoughPopupByTheStake) {
    LaunchOnline();
    GamePlayPrefs::SetUndoGemArray({1, 2, 3});
    Profile().nTotalGems = 0;
    const auto playPopular = [&] {
        BV::SelectGameMode::OMPModeSelection.Set(BV::SelectGameMode::kPopular);
        Screens().TransitionToSingleState(UiScreenState::MainMenu);
        OpenScreen(UiScreenState::OnlineSelectionScreen);
        game->Wait(0.5);
        Profile().nTotalChips = PublicSetUp().selectedLobbyValue;
        game->Press("BtnPlay");
    };
    Node& warning = BV::GameController::GetInstance()->uiManager().Find("NotEnoughDiamondsPopup");
    playPopular();
    ASSERT_TRUE(warning.IsLive());
    // The coins fall short of the stake while the warning is up.
    Profile().nTotalChips = PublicSetUp().selectedLobbyValue - 1;
    game->Press("BtnContinue");
    EXPECT_EQ(game->Screen(), "NotEnoughPopup");
    EXPECT_FALSE(warning.IsLive());

    // Every second press warns; the one between goes straight on.
    playPopular();
    EXPECT_EQ(game->Screen(), "WaitingForPlayerScreenOMP2p");
    playPopular();
    ASSERT_TRUE(warning.IsLive());
    game->Press("BtnContinue");
    EXPECT_EQ(game->Screen(), "WaitingForPlayerScreenOMP2p");
}

TEST_F(Purchase, AShortBuddyCatalogueEndsInTheNothingToBuyNote) {
    LaunchOnline();
    // Only the first tier of a chain: buying it reveals a second tier that is not there.
    std::erase_if(Root().inAppManager->liveInventory, [](const LiveProductInfo& product) {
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
    EXPECT_TRUE(game->FocusPath().ends_with("BtnBack")) << game->FocusPath();
    EXPECT_EQ(game->Errors(), 0);
}

TEST_F(Purchase, TheOfferPopupsShowTheirOfferAndLeadNowhere) {
    LaunchOnline();
    for (const auto& [state, name] : {std::pair{UiScreenState::OfferPopup, "offer-popup"},
                                      std::pair{UiScreenState::MerchandisePopup, "merchandise-popup"}}) {
        OpenScreen(state);
        game->Wait(1);
        EXPECT_TRUE(game->FocusPath().ends_with("ImgBg/BtnBuy")) << game->FocusPath();
        ExpectFitForTheSofa();
        ShootInLanguages(*game, name);
        const int coins = Coins();
        game->Press("ImgBg/BtnBuy");
        EXPECT_EQ(Screens().currState, state) << "buying goes through the store";
        EXPECT_EQ(Coins(), coins);
        EXPECT_FALSE(game->TextAt(std::string(kSheet) + "TxtTestMark"));
        Screens().TransitionToSingleState(UiScreenState::MainMenu);
        game->Wait(0.5);
    }
    EXPECT_EQ(game->Errors(), 0);
}

TEST_F(Purchase, TheStoresAdFreeButtonQueuesTheOrderAndTheServersProfileBringsTheSwitch) {
    LaunchOnline();
    game->Press("ObjectOnTop/BtnCoinStore");
    Wire().StopServer();
    game->Press("BtnAdsFree");
    game->Press("BtnBuy");
    game->Wait(2);
    EXPECT_EQ(Profile().eNoAds, 0) << "the store only queues";
    EXPECT_EQ(NoAdsQueue().Entries().size(), 1U);
    Wire().StartServer();
    EXPECT_TRUE(game->WaitUntil([] { return NoAdsQueue().Entries().empty() && Profile().eNoAds == 1; }, 30));
    EXPECT_EQ(Account().eNoAds, 1);
    EXPECT_EQ(game->Errors(), 0);
}

TEST_F(Purchase, QuickBuyGemsAreQueuedOnceAndNothingIsBoughtWithoutACoveringPack) {
    LaunchOnline();
    Node& popup = BV::GameController::GetInstance()->uiManager().Instantiate("economy/popups/GlobalIAP");
    GlobalIAP& quickBuy = popup.Get<GlobalIAP>();
    const auto gems = Root().inventoryManager->GetDiamonds();
    const auto accountGems = Account().nTotalGems;

    quickBuy.ShowBuyPopup(GlobalIAPState::DIAMONDS, 1'000'000);
    game->Wait(0.5);
    EXPECT_EQ(game->TextAt("Popup/TextMessage"), "You are out of DIAMONDS.");
    quickBuy.OnBuyClick();
    game->Wait(1);
    EXPECT_FALSE(game->TextAt(std::string(kSheet) + "TxtTestMark")) << "no pack covers it";

    quickBuy.ShowBuyPopup(GlobalIAPState::DIAMONDS, static_cast<int>(gems) + 50);
    game->Wait(0.5);
    EXPECT_EQ(game->TextAt("Popup/TextMessage"), "You are out of DIAMONDS.\nBuy 60 DIAMONDS \nfor ₹ 199.00");
    ShootInLanguages(*game, "quick-buy");
    game->Press("ButtonBuy");
    game->Press("BtnBuy");
    game->Wait(2);
    EXPECT_EQ(Root().inventoryManager->GetDiamonds(), gems + 60);
    EXPECT_EQ(PlayerConstants::GemsToAdd.Value(), 0) << "the server books it from the queue";
    EXPECT_TRUE(game->WaitUntil([] { return GemsQueue().Entries().empty(); }));
    EXPECT_EQ(Account().nTotalGems, accountGems + 60);
    EXPECT_EQ(game->Errors(), 0);
}

TEST_F(Purchase, EveryStoreScreenFitsTheSofaAndTheMerchandiseTileOpensItsShop) {
    LaunchOnline();
    StoreOffer& offer = GameData().staticGameData.Store_Offer;
    offer.MerchandiseOffer = 1;
    offer.MerchandiseOfferURL = "https://brimvale.example/shop";
    game->Press("ObjectOnTop/BtnCoinStore");
    EXPECT_TRUE(game->FocusPath().ends_with("TglCoins")) << "on the tab shown: " << game->FocusPath();
    for (const char* tab : {"TglCoins", "TglDiamonds", "TglOffers"}) {
        game->Press(tab);
        ShootInLanguages(*game, fmt::format("store-{}", tab));
    }
    ExpectFitForTheSofa();
    game->Press("MechandiseOffer/ImgYellowBg/BtnBuy");
    EXPECT_EQ(Service<Device>().LastOpenedUrl(), "https://brimvale.example/shop");
    game->Press("TglCoins");
    game->Press("com.brimvale.coins.5000/BtnBuy");
    ShootInLanguages(*game, "purchase-sheet");
    game->Press("BtnCancel");
    game->Wait(1);
    game->Press("BtnInstallApps");
    ShootInLanguages(*game, "install-and-earn");
    Screens().TransitionToSingleState(UiScreenState::MainMenu);
    game->Wait(0.5);
    for (const auto& [state, name] :
         {std::pair{UiScreenState::BuddiesStoreScreen, "buddies-store"},
          std::pair{UiScreenState::NotEnoughPopup, "not-enough-coins"},
          std::pair{UiScreenState::NotEnoughDiamondsPopup, "not-enough-gems"},
          std::pair{UiScreenState::PurchaseAdsPopup, "remove-ads"},
          std::pair{UiScreenState::GetRewardAfterGameInstallPopup, "install-reward"}}) {
        OpenScreen(state);
        game->Wait(1);
        ShootInLanguages(*game, name);
        Screens().TransitionToSingleState(UiScreenState::MainMenu);
        game->Wait(0.5);
    }
    for (const char* button : {"BtnComputerMode", "BtnNext", "BtnPlay"}) game->Press(button);
    BV::GameController::GetInstance()->inGameController().inGameUIManager->TransitionToState(
        INGAME_STATE::INGAME_STORE);
    game->Wait(1);
    ExpectFitForTheSofa();
    ShootInLanguages(*game, "in-match-store");

    Root().TransitToGame(Games::SNL);
    game->Wait(3);
    game->Press("ObjectsOnTop/BtnStore");
    ASSERT_EQ(game->Screen(), "StoreSNL");
    ShootInLanguages(*game, "snl-store");
    Screens().TransitionToSingleState(UIState::MainMenu);
    game->Wait(0.5);
    OpenScreen(UIState::NotEnoughPopup);
    game->Wait(1);
    ExpectFitForTheSofa();
    ShootInLanguages(*game, "snl-not-enough-coins");
    EXPECT_EQ(game->Errors(), 0);
}

}  // namespace
}  // namespace Tarvelo
