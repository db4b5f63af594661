/*
 * Walks through the stores, the popups that lead to them and the offer and install screens by
 * button and key presses, and checks the screen shown, the focus and the balance. A purchase takes
 * two presses: the pack's own BtnBuy puts up the sheet, and the plain BtnBuy after it approves the
 * sale. The goods land later, so the tests wait before they read coins or gems. Where a queue of
 * purchases or claims is watched, it must run empty before the server's side counts as settled.
 * Each test launches its own session and reads its starting balance there, comparing against that
 * and not a fixed sum.
 */
#include "economy/videos/WatchedCoinsVideo.h"
#include "engine/storage/Preferences.h"
#include "tests/support/Purchases.h"

namespace Tarvelo {
namespace {

// Screens stack up here: Back from the store uncovers the popup that led to it, and only a second
// Back reaches the menu.
TEST_F(Purchase, TheNotEnoughPopupsLeadToTheStoreOrBack) {
    LaunchOnline();
    // An assertion, not an expectation: the walk below starts from this value, so with another one
    // the test ends here.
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
    // The gem popup must open the store on the diamonds tab, since a player short of gems has no
    // use for the coin packs.
    EXPECT_TRUE(Root().UIPanels[UiScreenState::Store]->Get<Store>().tglDiamonds->IsOn());
    // The flag holds 1 only for this visit: BtnBack must put it back to 0, or the next opening of
    // the store would still count as coming from a lobby.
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
    // A new player has the full cycle of free-coin videos, as in the Ludo store.
    EXPECT_EQ(game->TextAt("Video/BtnBuy/Count/TxtCount"),
              std::to_string(GameDataHandler::Get_NumberOfRewardedVideo()));
    ExpectFitForTheSofa();
    // The pack bought is not the one in focus, so a gain of 15000 shows that the pressed pack was
    // sold and not the focused 5000 one.
    game->Press("com.brimvale.coins.15000/BtnBuy");
    game->Press("BtnBuy");
    game->Wait(3);
    EXPECT_EQ(game->Screen(), "MainMenu");
    EXPECT_EQ(Coins(), before + 15000);
    // The player's own coins rise first. The account is read only once the queue is empty, as
    // until then the server may not have booked the pack.
    EXPECT_TRUE(game->WaitUntil([] { return Queued() == 0; }));
    EXPECT_EQ(Account().nTotalChips, before + 15000);
    // Uses up the videos by writing the counter straight to the preferences. It has to happen
    // before the store is opened again, so that the store shows itself with the new count.
    Prefs().SetInt(WatchedCoinsVideo::counterKey, 0);
    game->Press("ObjectsOnTop/BtnStore");
    // TextAt gives an optional: what is expected is no count label at all, not a label that reads
    // 0.
    EXPECT_FALSE(game->TextAt("Video/BtnBuy/Count/TxtCount")) << "no free-coin videos are left";
    // Unlike the Ludo store, this one counts no clicks.
    for (const std::string& event : LoggedEvents())
        EXPECT_THAT(event, testing::Not(testing::HasSubstr("in_app_purchase_clicks")));
}

TEST_F(Purchase, GemsBoughtInAMatchReturnToTheUndoPopup) {
    LaunchOnline();
    const int gems = static_cast<int>(Root().inventoryManager->GetDiamonds());
    for (const char* button : {"BtnComputerMode", "BtnNext", "BtnPlay"}) game->Press(button);
    InGameUIManager& match = *BV::GameController::GetInstance()->inGameController().inGameUIManager;
    // The store is entered by its state, without passing the undo popup. The purchase must still
    // end on that popup, so the way back does not hang on how the store was reached.
    match.TransitionToState(INGAME_STATE::INGAME_STORE);
    game->Wait(1);
    EXPECT_TRUE(game->FocusPath().ends_with("com.brimvale.gems.20/BtnBuy")) << game->FocusPath();
    game->Press("com.brimvale.gems.60/BtnBuy");
    game->Press("BtnBuy");
    game->Wait(3);
    EXPECT_EQ(Root().inventoryManager->GetDiamonds(), gems + 60);
    EXPECT_EQ(game->MatchState(), "UNDO_MESSAGE_SCREEN");
    EXPECT_TRUE(game->WaitUntil([] { return GemsQueue().Entries().empty(); }));

    // The buddies' store has another way out: Back leads to the user profile, not to the undo
    // popup.
    match.TransitionToState(INGAME_STATE::INGAME_BUDDIES_STORE);
    game->Wait(1);
    EXPECT_TRUE(game->FocusPath().ends_with("com.brimvale.buddy.tier11/BtnBuy")) << game->FocusPath();
    game->Hit(Key::Back);
    game->Wait(1);
    EXPECT_EQ(game->MatchState(), "USER_PROFILE");
    EXPECT_EQ(game->Errors(), 0);
}

// A buddy request lies over the store as a bought pack lands: the popup stays until the player closes it,
// and closes onto the store, with no flight to the menu that it hides; the menu shows the pack when it
// comes back.
TEST_F(Purchase, APackThatLandsUnderABuddyRequestLeavesThePopupAndTheStoreWhereTheyWere) {
    LaunchOnline();
    // Both games take the same walk; only the names of the store, the popup and the menu's coin
    // label differ.
    const struct {
        const char *store, *popup, *menuCoins;
    } games[] = {
        {"Store", "BuddyRequestPopUp", "MainMenu/ObjectOnTop/BtnCoinStore/TxtCoinValue"},
        {"StoreSNL", "BuddyRequestPopUpSNL", "MainMenu/ObjectsOnTop/ImgCoin/TxtCoinValue"},
    };
    for (const auto& [store, popup, menuCoins] : games) {
        SCOPED_TRACE(store);
        // The Ludo pass comes first because the launch ends on its menu. It finishes on that menu
        // again, which is where BtnSnl is found.
        if (std::string_view(store) == "StoreSNL") {
            game->Press("ObjectsOnMiddle/BtnSnl");
            game->Wait(3);
        }
        // Read anew in each pass: the two games share one wallet, so the second pass starts with
        // the first pack already in it.
        const int before = Coins();
        game->Press(std::string(store) == "Store" ? "ObjectOnTop/BtnCoinStore" : "ObjectsOnTop/BtnStore");
        ASSERT_EQ(game->Screen(), store);
        game->Press("com.brimvale.coins.5000/BtnBuy");
        game->Press("BtnBuy");
        // Pushed straight after the approval, with no wait between, so that the request arrives
        // while the pack is still on its way.
        Server().sockets.Push(Profile()._id, "newBuddyRequest",
                              {{"sName", "Asha"}, {"_buddyId", "asha"}, {"sImage", "0"}, {"eStatus", 0}});
        ASSERT_TRUE(game->WaitUntil([&] { return game->Screen() == popup; }, 1));
        // Guards the order that the test is about: had the pack landed first, the checks below
        // would pass without proving anything.
        ASSERT_EQ(Coins(), before) << "the pack came before the popup";
        ASSERT_TRUE(game->WaitUntil([&] { return Coins() == before + kFirstCoinPack; }, 3));
        game->Wait(1);
        EXPECT_EQ(game->Screen(), popup);
        EXPECT_TRUE(Flights().Particles(CurrencyType::CHIPS).empty());
        game->Hit(Key::Back);
        game->Wait(1);
        EXPECT_EQ(game->Screen(), store);
        EXPECT_THAT(game->FocusPath(), testing::StartsWith(std::string("UiManager/") + store + "/"));
        game->Hit(Key::Back);
        game->Wait(1);
        EXPECT_EQ(game->Screen(), "MainMenu");
        EXPECT_EQ(game->TextAt(menuCoins), FormatAmount(before + kFirstCoinPack));
    }
}

// The gems land a moment after the sheet is approved. A player who has left the store and the undo popup by
// then plays on: the popup does not come back over the table.
TEST_F(Purchase, GemsThatLandAfterTheInMatchStoreWasLeftLeaveTheMatchWhereItIs) {
    LaunchOnline();
    const int gems = static_cast<int>(Root().inventoryManager->GetDiamonds());
    for (const char* button : {"BtnComputerMode", "BtnNext", "BtnPlay"}) game->Press(button);
    // The match has to reach PLAY before the store opens, as this is the state that the last Back
    // must return to.
    ASSERT_TRUE(game->WaitUntil([&] { return game->MatchState() == "PLAY"; }, 10));
    BV::GameController::GetInstance()->inGameController().inGameUIManager->TransitionToState(
        INGAME_STATE::INGAME_STORE);
    game->Wait(1);
    game->Press("com.brimvale.gems.60/BtnBuy");
    game->Press("BtnBuy");
    // Leaves at once, with short waits: two steps of 0.4 seconds get the player back to the table
    // before the gems land, which the assertion on the balance confirms.
    game->Hit(Key::Back);
    game->Wait(0.4);
    ASSERT_EQ(game->MatchState(), "UNDO_MESSAGE_SCREEN");
    game->Hit(Key::Back);
    game->Wait(0.4);
    ASSERT_EQ(game->MatchState(), "PLAY");
    ASSERT_EQ(Root().inventoryManager->GetDiamonds(), gems) << "the gems came before the popup was left";
    game->Wait(3);
    EXPECT_EQ(Root().inventoryManager->GetDiamonds(), gems + 60);
    EXPECT_EQ(game->MatchState(), "PLAY");
    // The focus must stay on the dice button as well: a match state of PLAY alone would not show
    // that the landing gems had moved it.
    EXPECT_THAT(game->FocusPath(), testing::EndsWith("Players/0/Profile/BtnDice"));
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
    // Coming back to the list emptied it, so the first tile is gone and a new one must stand in
    // for the same app.
    Node& tile = place();
    // Without the install, the wait pays nothing, and the claim stays on record as the single
    // entry.
    game->Wait(11);
    EXPECT_EQ(Coins(), coins) << "not installed yet";
    EXPECT_EQ(PromoClaims().Entries().size(), 1U);

    Service<Device>().facts.installedPackages.push_back("com.tarvelo.other");
    game->Wait(6);
    EXPECT_EQ(Coins(), coins + 500);
    EXPECT_FALSE(tile.IsActive());
    // The reward is paid before the claim leaves the queue, so the coins are compared once more
    // after that.
    EXPECT_TRUE(game->WaitUntil([] { return PromoClaims().Entries().empty(); }));
    game->Wait(2);
    EXPECT_EQ(Coins(), coins + 500) << "the acknowledgement adds nothing";

    // Claimed again and found installed again: it pays no more.
    Node& again = place();
    // Claims on the tile itself rather than by a press. The total must stay at coins + 500, not
    // reach coins + 1000.
    again.Get<PromoAppPrefabData>().OnClickClaim();
    game->Wait(1);
    game->Press("BtnExit");
    place();
    game->Wait(6);
    EXPECT_EQ(Coins(), coins + 500);
    EXPECT_EQ(game->Errors(), 0);
}

TEST_F(Purchase, TheGemWarningGoesOnToTheTableOrToTheNotEnoughPopupByTheStake) {
    LaunchOnline();
    GamePlayPrefs::SetUndoGemArray({1, 2, 3});
    // With no gems held, even the smallest entry of the array, 1, is out of reach, which brings up
    // the warning.
    Profile().nTotalGems = 0;
    const auto playPopular = [&] {
        BV::SelectGameMode::OMPModeSelection.Set(BV::SelectGameMode::kPopular);
        // Later calls start from the popup or the waiting screen where the last one ended, so each
        // goes back to the menu first.
        Screens().TransitionToSingleState(UiScreenState::MainMenu);
        OpenScreen(UiScreenState::OnlineSelectionScreen);
        game->Wait(0.5);
        // Exactly the stake, which is enough: the press is then held up by the gems alone. It is
        // set on each call because the test lowers the coins in between.
        Profile().nTotalChips = PublicSetUp().selectedLobbyValue;
        game->Press("BtnPlay");
    };
    Node& warning = BV::GameController::GetInstance()->uiManager().Find("NotEnoughDiamondsPopup");
    playPopular();
    ASSERT_TRUE(warning.IsLive());
    // The coins fall short of the stake while the warning is up.
    Profile().nTotalChips = PublicSetUp().selectedLobbyValue - 1;
    // The stake is checked again on Continue. One coin short leads to the popup for coins, though
    // the press on BtnPlay had passed with the full stake.
    game->Press("BtnContinue");
    EXPECT_EQ(game->Screen(), "NotEnoughPopup");
    EXPECT_FALSE(warning.IsLive());

    // Every second press warns; the one between goes straight on.
    playPopular();
    EXPECT_EQ(game->Screen(), "WaitingForPlayerScreenOMP2p");
    playPopular();
    ASSERT_TRUE(warning.IsLive());
    // The coins still equal the stake this time, so the same button goes on to the table.
    game->Press("BtnContinue");
    EXPECT_EQ(game->Screen(), "WaitingForPlayerScreenOMP2p");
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
        // No sheet came up, so nothing was left waiting for approval either.
        EXPECT_FALSE(game->TextAt(std::string(kSheet) + "TxtTestMark"));
        Screens().TransitionToSingleState(UiScreenState::MainMenu);
        game->Wait(0.5);
    }
    EXPECT_EQ(game->Errors(), 0);
}

TEST_F(Purchase, EveryStoreScreenFitsTheSofaAndTheMerchandiseTileOpensItsShop) {
    LaunchOnline();
    // A reference into the game's shared data, changed before the store opens; a copy would leave
    // the store without the merchandise tile's address.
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
    // The loop over the tabs ended on TglOffers, so the coins tab is chosen again before a coin
    // pack is pressed.
    game->Press("TglCoins");
    game->Press("com.brimvale.coins.5000/BtnBuy");
    ShootInLanguages(*game, "purchase-sheet");
    // Cancelled, as the sheet is only wanted for its picture and would otherwise lie over the
    // store for the next press.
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

    // Changes the game straight from the running match, without going back to the menu first.
    Root().TransitToGame(Games::SNL);
    game->Wait(3);
    game->Press("ObjectsOnTop/BtnStore");
    ASSERT_EQ(game->Screen(), "StoreSNL");
    ShootInLanguages(*game, "snl-store");
    // From here on the Snakes and Ladders screens are up, and their states come from UIState, not
    // from UiScreenState as above.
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
