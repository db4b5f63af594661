/*
 * Buys products through the test sheet of the local store and follows each purchase through the
 * wallet in the game, the queue of orders for the server and the account on the embedded server.
 * The wallet is credited when the service delivers, a moment after the sheet is approved; the
 * account follows when the queue has been sent and answered. Many tests step between these
 * moments, by stopping the server, restarting the game or changing the screen, and check that
 * nothing is lost or credited twice. Others look at which screen shows the new balance, where the
 * focus goes and when the ad-free product is still offered. Balances are read before the purchase
 * and compared as differences.
 */
#include "data/prefs/Constant.h"
#include "tests/support/Purchases.h"

namespace Tarvelo {
namespace {

TEST_F(Purchase, CoinsBoughtWithTheServerStoppedArriveOnceOnEachSideAfterARestart) {
    LaunchOnline();
    const int before = Coins();
    const auto accountBefore = Account().nTotalChips;
    // The server is stopped only now, after both balances have been read, and before the purchase
    // is approved. The wallet must grow all the same, while the order waits in the queue.
    AskForCoins([&] { Wire().StopServer(); });
    EXPECT_EQ(*game->TextAt(std::string(kSheet) + "TxtTestMark"), "Test purchase: no money is charged");
    game->Press("BtnBuy");
    game->Wait(2);
    EXPECT_EQ(Coins(), before + kFirstCoinPack);
    EXPECT_EQ(Queued(), 1U);
    EXPECT_EQ(game->Screen(), "MainMenu");

    // The order of these steps matters: the game restarts while the server is still away, and the
    // request list is emptied before the server returns. The count further down then holds just
    // what was sent from the saved queue.
    game->Restart();
    Wire().requests.clear();
    Wire().StartServer();
    game->ReachMainMenu();
    EXPECT_TRUE(game->WaitUntil([&] { return Queued() == 0; }, 15));
    // The queue is empty by now; the extra time is there for a second delivery or a second credit
    // to show itself, if there were one.
    game->Wait(3);
    EXPECT_EQ(CountOf(kPurchase), 1);
    EXPECT_EQ(Account().nTotalChips, accountBefore + kFirstCoinPack);
    EXPECT_EQ(Coins(), before + kFirstCoinPack);
    EXPECT_EQ(CoinsQueue().KindOf().columns.front().Get(), "[  ]");
}

// The game starts again before the server has booked the purchase: the profile that the start brings lacks
// it, and the push that follows the booking brings it back while the menu shows. The menu's wallet follows.
TEST_F(Purchase, TheMenuShowsTheWalletThatAPushBringsBack) {
    LaunchOnline();
    const int before = Coins();
    AskForCoins([&] { Wire().StopServer(); });
    game->Press("BtnBuy");
    game->Wait(2);
    ASSERT_EQ(Coins(), before + kFirstCoinPack);

    game->Restart();
    Wire().StartServer();
    game->ReachMainMenu();
    ASSERT_TRUE(game->WaitUntil([&] { return Queued() == 0; }, 15));
    game->Wait(3);
    // Settles first that the profile has the coins, so that a failure in the next check points at
    // the label and not at the balance.
    ASSERT_EQ(Coins(), before + kFirstCoinPack);
    EXPECT_EQ(game->TextAt("MainMenu/ObjectOnTop/BtnCoinStore/TxtCoinValue"),
              FormatAmount(before + kFirstCoinPack));
}

// So do the screens on the way to a room, which show the wallet too.
TEST_F(Purchase, TheScreensOnTheWayToARoomShowTheWalletThatAPushBrings) {
    LaunchOnline();
    struct Case {
        int state;
        std::string coins, gems;
    };
    const std::vector<Case> cases{
        {UiScreenState::SelectGameMode, "ImgBg/TopObject/CoinsImg/CoinText",
         "ImgBg/TopObject/DiamondsImg/DiamondText"},
        {UiScreenState::OnlineSelectionScreen, "TopObject/CoinsImg/CoinText",
         "TopObject/DiamondsImg/DiamondText"},
        {UiScreenState::PlayWithFriendsScreen, "TopObject/CoinsImg/TxtCoinValue",
         "TopObject/DiamondsImg/TxtDiamondValue"},
    };
    for (const Case& screen : cases) {
        SCOPED_TRACE(UiScreenState::names[screen.state]);
        OpenScreen(screen.state);
        game->Wait(1);
        // Changes the account on the server alone, so the client can learn of it only through the
        // push. The gains add up from one screen to the next, 300 and then 600 coins, which is why
        // the labels are compared with the current balance and not with a fixed number.
        Server().accounts.Update(Profile()._id, [](StandIn::Account& account) {
            account.nTotalChips += 300;
            account.nTotalGems += 7;
        });
        Server().profiles.PushUserData(Profile()._id);
        game->Wait(1);
        ASSERT_EQ(Profile().nTotalChips, static_cast<std::uint64_t>(Account().nTotalChips));
        const std::string path = std::string(UiScreenState::names[screen.state]) + "/";
        EXPECT_EQ(game->TextAt(path + screen.coins), FormatAmount(Coins()));
        EXPECT_EQ(game->TextAt(path + screen.gems), FormatAmount(Root().inventoryManager->GetDiamonds()));
        game->Hit(Key::Back);
        game->Wait(1);
    }
}

// A pack is delivered a moment after the sheet is approved. The player who leaves the store in that moment
// for a screen with a wallet of its own, where no flight lands, sees the pack there when it comes.
TEST_F(Purchase, APackThatLandsAfterTheStoreWasLeftShowsOnTheScreenThatShows) {
    LaunchOnline();
    // The balance is a function because it is read several times: before the purchase, after the
    // store was left and after the delivery. An empty tab means that the pack can be pressed as
    // soon as the store opens.
    struct Case {
        std::string store, tab, pack, label;
        std::function<std::int64_t()> held;
    };
    const std::vector<Case> cases{
        {"ObjectOnTop/BtnCoinStore", "", "com.brimvale.coins.5000/BtnBuy", "TopObject/CoinsImg/TxtCoinValue",
         [] { return Root().inventoryManager->GetCoins(); }},
        {"ObjectOnTop/BtnDiamondStore", "", "com.brimvale.gems.60/BtnBuy",
         "TopObject/DiamondsImg/TxtDiamondValue", [] { return Root().inventoryManager->GetDiamonds(); }},
        {"ObjectOnTop/BtnCoinStore", "TglOffers", "brimvale.offer.bundle/ImgYellowBg/BtnBuy",
         "TopObject/DiamondsImg/TxtDiamondValue", [] { return Root().inventoryManager->GetDiamonds(); }},
    };
    for (const Case& pack : cases) {
        SCOPED_TRACE(pack.pack);
        const std::int64_t before = pack.held();
        game->Press(pack.store);
        if (!pack.tab.empty()) game->Press(pack.tab);
        game->Press(pack.pack);
        game->Press("BtnBuy");
        // Leaves at once, without waiting for the delivery. The waits up to the check add up to
        // 0.4 seconds, and the assertion on the old balance stops the test if the pack was
        // quicker, as the case would then prove nothing.
        game->Hit(Key::Back);
        game->Wait(0.3);
        OpenScreen(UiScreenState::PlayWithFriendsScreen);
        game->Wait(0.1);
        ASSERT_EQ(game->Screen(), "PlayWithFriendsScreen");
        ASSERT_EQ(pack.held(), before) << "the pack came before the store was left";
        game->Wait(3);
        // Makes sure that the pack did arrive; otherwise an unchanged label would agree with an
        // unchanged balance and the next check would pass for nothing.
        ASSERT_GT(pack.held(), before);
        EXPECT_EQ(game->TextAt("PlayWithFriendsScreen/" + pack.label), FormatAmount(pack.held()));
        game->Hit(Key::Back);
        game->Wait(1);
    }
}

// So too in Snakes and Ladders, where the lobbies that send the player to the store when the coins are short
// show the wallet, and the player may go back to them past the not-enough popup before the pack comes.
TEST_F(Purchase, APackThatLandsAfterTheStoreWasLeftShowsOnTheSnakesLobbyThatShows) {
    LaunchOnline();
    game->Press("ObjectsOnMiddle/BtnSnl");
    game->Wait(3);
    struct Case {
        int lobby;
        std::vector<std::string> presses;
        std::string coins;
    };
    const std::vector<Case> cases{
        {UIState::PMPLobbySelection, {"BtnCreate", "BtnCreateRoom"}, "GameSelectionPanel/TxtCoins"},
        {UIState::OMPLobbySelection, {"Panel/RoomGrid/Room1"}, "Panel/TxtCoins"},
    };
    for (const Case& lobby : cases) {
        SCOPED_TRACE(lobby.coins);
        // Set again on every pass, because the pack bought in the pass before would otherwise
        // cover the room and the popup would not come.
        Profile().nTotalChips = 50;
        OpenScreen(lobby.lobby);
        game->Wait(0.5);
        for (const std::string& press : lobby.presses) game->Press(press);
        ASSERT_EQ(game->Screen(), "NotEnoughPopup");
        game->Press("BtnGetMoreCoin");
        game->Press("com.brimvale.coins.5000/BtnBuy");
        game->Press("BtnBuy");
        // Two steps back are needed: the first leaves the store for the not-enough popup, the
        // second leaves the popup for the lobby.
        game->Hit(Key::Back);
        game->Wait(0.3);
        game->Hit(Key::Back);
        game->Wait(0.3);
        ASSERT_EQ(game->Screen(), std::string(UIState::names[lobby.lobby]));
        ASSERT_EQ(Coins(), 50) << "the pack came before the lobby showed";
        game->Wait(3);
        ASSERT_GT(Coins(), 50);
        EXPECT_EQ(Panel(lobby.lobby, lobby.coins), FormatAmount(Coins()));
        // Clears the screens left open, so that the next lobby starts from the menu.
        Screens().TransitionToSingleState(UIState::MainMenu);
        game->Wait(1);
    }
}

TEST_F(Purchase, CancellingBuysNothing) {
    LaunchOnline();
    const int before = Coins();
    AskForCoins();
    game->Hit(Key::Back);
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "Store") << "the back key closes the sheet alone";
    EXPECT_FALSE(game->TextAt(std::string(kSheet) + "TxtTestMark"));
    // The second way out, by the button. The checks after it cover both attempts: no coins, no
    // queued order, no request and no unfinished purchase. A key that was never written counts as
    // an empty list here.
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
    // Called by hand to stand for a change of the strips. It chooses a button in the store while
    // the sheet is open, which must not pull the focus away from the sheet.
    Root().UIPanels[UiScreenState::BuddiesStoreScreen]->Get<BuddiesStoreScreen>().SetSelection();
    game->Step();
    EXPECT_THAT(game->FocusPath(), testing::StartsWith(kSheet));
    game->Hit(Key::Right);
    EXPECT_THAT(game->FocusPath(), testing::StartsWith(kSheet)) << "the keys stay on the sheet";
    game->Hit(Key::Back);
    game->Wait(0.5);
    // The focus returns to tier11, where SetSelection put it, and not to tier21, from which the
    // sheet was opened.
    EXPECT_THAT(game->FocusPath(), testing::EndsWith("com.brimvale.buddy.tier11/BtnBuy"));
}

TEST_F(Purchase, APurchasePaidAndNotYetCreditedIsDeliveredAfterARestart) {
    LaunchOnline();
    const int before = Coins();
    const auto accountBefore = Account().nTotalChips;
    AskForCoins();
    // Select goes to the button that has the focus on the sheet, and a single step follows, so the
    // payment is made while the wallet is still unchanged.
    game->Hit(Key::Select);
    // Paid, and the game goes before the service delivers.
    game->Step();
    EXPECT_EQ(Coins(), before);
    game->Restart();
    game->ReachMainMenu();
    // An empty queue alone would not do: it is also empty before the delivery, and the wait would
    // end at once. The change in the account shows that the order has passed through.
    EXPECT_TRUE(game->WaitUntil([&] { return Queued() == 0 && Account().nTotalChips != accountBefore; }, 15));
    game->Wait(3);
    EXPECT_EQ(Coins(), before + kFirstCoinPack);
    EXPECT_EQ(Account().nTotalChips, accountBefore + kFirstCoinPack);
    EXPECT_EQ(CountOf(kPurchase), 1);
}

TEST_F(Purchase, TheServerBooksAReceiptOnce) {
    LaunchOnline();
    const auto accountBefore = Account().nTotalChips;
    // Both entries below carry this one receipt and the same id, "t1", so only the server can tell
    // that they are one purchase.
    const std::string receipt = LocalPurchases::MakeReceipt("com.brimvale.coins.5000", "t1");
    // The same purchase queued twice over, as after a flush that overlapped an earlier one.
    for (int i = 0; i < 2; ++i) {
        CoinsQueue().Enqueue({"t1", receipt, "com.brimvale.coins.5000", "5000"});
        CoinsQueue().Flush();
    }
    game->Wait(2);
    EXPECT_EQ(Account().nTotalChips, accountBefore + kFirstCoinPack);
    EXPECT_EQ(Queued(), 0U);
    // Both requests arrived and both were answered, as the queue is empty, yet the account grew by
    // one pack: the server goes by the purchase, not by the number of requests.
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
    // The refused entry stood first and is the one left. Had the answer removed the front of the
    // queue, "o2" would remain instead.
    ASSERT_EQ(OffersQueue().Entries().size(), 1U);
    EXPECT_EQ(OffersQueue().Entries()[0][0], "o1");
    EXPECT_EQ(game->Errors(), 0);
}

TEST_F(Purchase, TwoPressesPayOnceAndAPurchaseWithoutAScreenIsStillCredited) {
    LaunchOnline();
    const int before = Coins();
    int credited = 0;
    Object caller;
    // Counts just the calls that bring a purchase, so a call with null does not pass for a credit.
    const auto credit = [&](const PurchaseRecord* purchase) {
        if (purchase) ++credited;
    };
    AskForCoins();
    // Goes straight to the manager, since the open sheet keeps the focus and a button of the store
    // beneath could not be pressed.
    Root().inAppManager->BuyProduct("com.brimvale.coins.5000", {&caller, credit});
    game->Wait(3);
    game->Press("BtnBuy");
    game->Wait(3);
    EXPECT_EQ(credited, 0) << "the second press was refused while the sheet was open";
    EXPECT_EQ(Coins(), before + kFirstCoinPack) << "and the purchase was credited by its category";
    // The account must have come to the same sum as the wallet, so the credit without a waiting
    // screen reached the server as well.
    EXPECT_EQ(Account().nTotalChips, Profile().nTotalChips);
}

// A purchase that no screen waits for, as one whose sheet a second press replaced, is credited by its
// category while a screen with a wallet shows: that wallet shows it.
TEST_F(Purchase, APurchaseThatNoScreenWaitsForShowsOnTheWalletShown) {
    LaunchOnline();
    OpenScreen(UiScreenState::PlayWithFriendsScreen);
    game->Wait(0.5);
    const PurchaseRecord bought{"com.brimvale.gems.60", "t-unawaited", "receipt"};
    // Delivers the purchase by hand through the listener interface. No BuyProduct came before it,
    // so no caller is waiting and the category decides what is credited.
    static_cast<PurchaseListener&>(*Root().inAppManager).ProcessPurchase(bought);
    game->Wait(0.5);
    EXPECT_EQ(game->TextAt("PlayWithFriendsScreen/TopObject/DiamondsImg/TxtDiamondValue"),
              FormatAmount(Root().inventoryManager->GetDiamonds()));
}

// A purchase that the service completes as the other game begins to load is credited; the panels are still
// the old scene's, so no coins fly, and nothing is looked for in them.
TEST_F(Purchase, CoinsBoughtAsTheOtherGameLoadsAreCreditedWithoutAFlight) {
    LaunchOnline();
    const int before = Coins();
    AskForCoins();
    Root().TransitToGame(Games::SNL);
    // Confirms that the load is still under way, as the delivery has to fall inside it.
    ASSERT_TRUE(Root().isSceneLoading);
    const PurchaseRecord bought{"com.brimvale.coins.5000", "t-switch", "receipt"};
    static_cast<PurchaseListener&>(*Root().inAppManager).ProcessPurchase(bought);
    EXPECT_EQ(game->Errors(), 0);
    ASSERT_TRUE(game->WaitUntil([] { return !Root().isSceneLoading; }, 10));
    game->Wait(2);
    // One pack, although a sheet was opened as well: that sheet was never approved, so the only
    // credit is the purchase handed over during the load.
    EXPECT_EQ(Coins(), before + kFirstCoinPack);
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
    EXPECT_THAT(game->FocusPath(), testing::EndsWith("BtnWatch")) << "its price button is gone";
    EXPECT_FALSE(AdController::instance->CanShowAd());
    // The account is compared only after the queue has emptied, because the order reaches the
    // server through it.
    EXPECT_TRUE(game->WaitUntil([] { return NoAdsQueue().Entries().empty(); }));
    EXPECT_EQ(Account().eNoAds, 1);

    game->Restart();
    game->ReachMainMenu();
    game->Wait(3);
    EXPECT_EQ(Profile().eNoAds, 1);
    EXPECT_FALSE(AdController::instance->CanShowAd());
    // Being ad-free ends the interstitials but leaves the videos, which a player chooses to watch
    // for a reward.
    EXPECT_FALSE(AdController::instance->IsAdAvailable(AdType::INTERSTITIAL_POST));
    EXPECT_TRUE(AdController::instance->IsAdAvailable(AdType::VIDEO));
    EXPECT_TRUE(NoAdsQueue().Entries().empty()) << "confirmed once, before the restart";
    EXPECT_EQ(game->Errors(), 0);
}

// A buddy request comes while the video of the ad-free popup plays, and opens over the popup. The reward
// that ends the video closes the ad-free popup only from the top: the step back would close the unanswered
// buddy request instead, and leave the popup open.
TEST_F(Purchase, AVideoRewardedUnderABuddyRequestLeavesTheRequestOpen) {
    LaunchOnline();
    game->Press("BtnRemoveAds");
    ASSERT_EQ(game->Screen(), "PurchaseAdsPopup");
    game->Press("ImgBg/BtnWatch");
    // The focus moving into the video's own nodes is the sign that it plays. The request has to
    // arrive while it does.
    ASSERT_TRUE(
        game->WaitUntil([this] { return game->FocusPath().starts_with("Advertisements/Video/"); }, 3));
    Server().sockets.Push(Profile()._id, "newBuddyRequest",
                          {{"sName", "Asha"}, {"_buddyId", "asha"}, {"sImage", "0"}, {"eStatus", 0}});
    ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == "BuddyRequestPopUp"; }, 1));
    // The request was seen on top before this wait, so the reward arrives with the popup covered,
    // which is the situation under test.
    ASSERT_TRUE(game->WaitUntil([] { return Constant::Run().videoWatchedForSession; }, 6));
    game->Wait(0.3);
    EXPECT_EQ(game->Screen(), "BuddyRequestPopUp");
    EXPECT_THAT(game->FocusPath(), testing::StartsWith("UiManager/BuddyRequestPopUp/"));
    game->Hit(Key::Back);
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "PurchaseAdsPopup");
    game->Hit(Key::Back);
    game->Wait(1);
    EXPECT_EQ(game->Screen(), "MainMenu");
}

// As a store does, the local service sells a non-consumable product once, and no button offers it again:
// bought in the store before the server has booked it, in its popup, or in an earlier run.
TEST_F(Purchase, TheAdFreeProductIsSoldOnce) {
    LaunchOnline();
    // Writes the controls of the game's state out as text, in which a button that is no longer
    // offered does not appear by name.
    const auto controls = [this] { return game->State()["controls"].dump(); };
    game->Press("ObjectOnTop/BtnCoinStore");
    Wire().StopServer();
    game->Press("BtnAdsFree");
    game->Press("BtnBuy");
    game->Wait(2);
    // The profile does not know of the purchase yet, so the button cannot have gone because of
    // eNoAds; what the local service has sold must decide it.
    ASSERT_EQ(Profile().eNoAds, 0);
    EXPECT_EQ(game->Screen(), "Store");
    EXPECT_THAT(controls(), testing::Not(testing::HasSubstr("BtnAdsFree")));
    EXPECT_THAT(game->FocusPath(), testing::EndsWith("BtnInstallApps"));

    game->Hit(Key::Back);
    game->Wait(1);
    game->Press("BtnRemoveAds");
    ASSERT_EQ(game->Screen(), "PurchaseAdsPopup");
    EXPECT_THAT(controls(), testing::Not(testing::HasSubstr("Btnprice")));
    // Asks for the product without a button, as none offers it any more. The sheet must not open.
    Root().inAppManager->BuyProduct(InAppManager::kNoAdsProductId, {});
    game->Wait(0.5);
    EXPECT_FALSE(game->TextAt(std::string(kSheet) + "TxtTestMark")) << "refused by the service";

    // The server is back before the restart, so the order still queued can be booked in the new
    // run. The button must stay away there too.
    Wire().StartServer();
    game->Restart();
    game->ReachMainMenu();
    game->Wait(3);
    game->Press("ObjectOnTop/BtnCoinStore");
    EXPECT_THAT(controls(), testing::Not(testing::HasSubstr("BtnAdsFree")));
    EXPECT_TRUE(game->WaitUntil([] { return NoAdsQueue().Entries().empty(); }));
}

TEST_F(Purchase, AComboOfferCreditsItsGemsAndCoinsOnceOnEachSide) {
    LaunchOnline();
    const int coins = Coins();
    const auto gems = Root().inventoryManager->GetDiamonds();
    game->Press("ObjectOnTop/BtnCoinStore");
    game->Press("TglOffers");
    EXPECT_TRUE(game->TextAt("brimvale.offer.bundle/ImgYellowBg/TxtEndsIn")->starts_with("Ends in "));
    // The plus sign belongs to the label, which stands before the coins on the combined tile.
    EXPECT_EQ(game->TextAt("brimvale.offer.bundle/ImgBlueStrip/ComboOffer/TxtDiamonds"), "150 +");
    ExpectFitForTheSofa();
    game->Press("brimvale.offer.bundle/ImgYellowBg/BtnBuy");
    game->Press("BtnBuy");
    game->Wait(3);
    EXPECT_EQ(Coins(), coins + 30000);
    EXPECT_EQ(Root().inventoryManager->GetDiamonds(), gems + 150);
    ASSERT_TRUE(game->WaitUntil([] { return OffersQueue().Entries().empty(); }));
    // Compares the account with the wallet's figure from before the purchase, which relies on both
    // sides having started out equal.
    EXPECT_EQ(Account().nTotalChips, coins + 30000);
    EXPECT_EQ(Account().nTotalGems, gems + 150);
}

// The combined tile reads each amount by the kind beside it, as the purchase credits it.
TEST_F(Purchase, TheComboTileShowsWhatItsPurchaseCredits) {
    LaunchOnline();
    Json& bundle = Wire().Server().staticData.document["Store_Offer"]["products"][2];
    // Guards the position: the changes below are meant for the bundle and would alter another
    // product if the list were reordered.
    ASSERT_EQ(bundle["storeID"], "brimvale.offer.bundle");
    // Kinds and amounts are paired by position. The first pair, 1 with 5000, is shown and credited
    // as coins, the second, 0 with 50, as gems. A tile that took the first amount for gems would
    // show "5000 +".
    bundle["item"] = {1, 0};
    bundle["count"] = {5000, 50};
    // The restart makes the game fetch the changed document; the balances are read after it, from
    // the new run.
    game->Restart();
    game->ReachMainMenu();
    game->Wait(3);
    const int coins = Coins();
    const auto gems = Root().inventoryManager->GetDiamonds();
    game->Press("ObjectOnTop/BtnCoinStore");
    game->Press("TglOffers");
    EXPECT_EQ(game->TextAt("brimvale.offer.bundle/ImgBlueStrip/ComboOffer/TxtDiamonds"), "50 +");
    EXPECT_EQ(game->TextAt("brimvale.offer.bundle/ImgBlueStrip/ComboOffer/TxtCoins"), "5000");
    game->Press("brimvale.offer.bundle/ImgYellowBg/BtnBuy");
    game->Press("BtnBuy");
    game->Wait(3);
    EXPECT_EQ(Coins(), coins + 5000);
    EXPECT_EQ(Root().inventoryManager->GetDiamonds(), gems + 50);
}

TEST_F(Purchase, ABoughtPackFliesToTheWalletOfTheScreenTheStoreWasOpenedFrom) {
    LaunchOnline();
    // Reads the balance as it is once the count has ended: the server's word may have come meanwhile.
    const auto expectCounted = [&](int state, const std::string& text, const std::uint64_t& balance) {
        // The label is looked at twice: 0.6 seconds in it must still differ from the balance, and
        // 2 seconds later it must equal it. The first look shows that the label counts up instead
        // of jumping.
        game->Wait(0.6);
        EXPECT_NE(Panel(state, text), FormatAmount(static_cast<std::int64_t>(balance))) << "still counting";
        game->Wait(2);
        EXPECT_EQ(Panel(state, text), FormatAmount(static_cast<std::int64_t>(balance)));
    };
    AskForCoins();
    game->Press("BtnBuy");
    EXPECT_TRUE(game->WaitUntil([&] { return game->Screen() == "MainMenu"; }, 5));
    // The number of flying pieces is 50 for coins and for gems alike, and for the Ludo menu as for
    // the other.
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
    // Written into the profile alone, just to bring up the not-enough popup when Play is pressed.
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
    // The store has closed onto the popup, and the label on the screen behind it still shows the
    // old sum. It starts to count only as the coins arrive.
    EXPECT_EQ(Panel(UiScreenState::OnlineSelectionScreen, "TopObject/CoinsImg/CoinText"), "249");
    expectCounted(UiScreenState::OnlineSelectionScreen, "TopObject/CoinsImg/CoinText", Profile().nTotalChips);

    game->Hit(Key::Back);
    // Removes what is left of the set-up, so that the button for the other game can be pressed in
    // the main menu.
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
    // As with the online set-up, the lobby behind the popup keeps the old sum until the flight
    // arrives.
    EXPECT_EQ(Panel(UIState::PMPLobbySelection, "GameSelectionPanel/TxtCoins"), "50");
    expectCounted(UIState::PMPLobbySelection, "GameSelectionPanel/TxtCoins", Profile().nTotalChips);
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
    // No restart is needed: once the server is back the queue is sent, and eNoAds turns to 1 in
    // the running game.
    EXPECT_TRUE(game->WaitUntil([] { return NoAdsQueue().Entries().empty() && Profile().eNoAds == 1; }, 30));
    EXPECT_EQ(Account().eNoAds, 1);
    EXPECT_EQ(game->Errors(), 0);
}

TEST_F(Purchase, QuickBuyGemsAreQueuedOnceAndNothingIsBoughtWithoutACoveringPack) {
    LaunchOnline();
    // The popup is made directly from its prefab, and its methods are called by the test, so no
    // screen has to run out of gems first.
    Node& popup = BV::GameController::GetInstance()->uiManager().Instantiate("economy/popups/GlobalIAP");
    GlobalIAP& quickBuy = popup.Get<GlobalIAP>();
    const auto gems = Root().inventoryManager->GetDiamonds();
    const auto accountGems = Account().nTotalGems;

    // With no pack large enough the text carries no offer, and a click on buy must open no sheet.
    quickBuy.ShowBuyPopup(GlobalIAPState::DIAMONDS, 1'000'000);
    game->Wait(0.5);
    EXPECT_EQ(game->TextAt("Popup/TextMessage"), "You are out of DIAMONDS.");
    quickBuy.OnBuyClick();
    game->Wait(1);
    EXPECT_FALSE(game->TextAt(std::string(kSheet) + "TxtTestMark")) << "no pack covers it";

    // Asks for 50 more than the player holds. The shortfall is therefore 50, and the pack of 60 is
    // offered because it covers it.
    quickBuy.ShowBuyPopup(GlobalIAPState::DIAMONDS, static_cast<int>(gems) + 50);
    game->Wait(0.5);
    EXPECT_EQ(game->TextAt("Popup/TextMessage"), "You are out of DIAMONDS.\nBuy 60 DIAMONDS \nfor ₹ 199.00");
    ShootInLanguages(*game, "quick-buy");
    game->Press("ButtonBuy");
    game->Press("BtnBuy");
    game->Wait(2);
    EXPECT_EQ(Root().inventoryManager->GetDiamonds(), gems + 60);
    // GemsToAdd must stay 0: the order in the queue already brings the gems to the account, and a
    // pending amount beside it would add the same 60 again.
    EXPECT_EQ(PlayerConstants::GemsToAdd.Value(), 0) << "the server books it from the queue";
    EXPECT_TRUE(game->WaitUntil([] { return GemsQueue().Entries().empty(); }));
    EXPECT_EQ(Account().nTotalGems, accountGems + 60);
    EXPECT_EQ(game->Errors(), 0);
}

}  // namespace
}  // namespace Tarvelo
