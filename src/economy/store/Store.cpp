/*
 * Runs the Ludo store's three tabs, the tile that sells one pack of coins or gems, and the gem
 * store shown inside a match. Pack tiles are built from InAppManager's liveInventory; a click on
 * one goes to BuyProduct with a callback that delivers the pack, closes the store and starts the
 * flight to a wallet. Sale offers come from the static game data instead and share the countdown
 * on the OfferTimer node. Where a purchase finds the player is read from Screens and Root, so
 * state has to be read in the right order around leaving the store.
 */
#include "economy/store/Store.h"

#include "data/prefs/GameConstants.h"
#include "data/prefs/Pref.h"
#include "data/static/GameDataHandler.h"
#include "economy/store/PurchaseQueues.h"
#include "economy/store/SaleOffer.h"
#include "economy/videos/WatchedCoinsVideo.h"
#include "economy/wallet/CurrencyAnimation.h"
#include "engine/devices/Device.h"
#include "engine/ui/Controls.h"
#include "ludo/match/InGameController.h"
#include "ludo/match/InGameUIManager.h"
#include "net/socket/SocketEventReceiver.h"
#include "online/ludo/ProfileServerPlayer.h"
#include "shell/Shell.h"
#include "shell/localization/Locale.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/root/GameControllers.h"
#include "shell/screens/ButtonHandler.h"
#include "shell/services/AnalyticsManager.h"
#include "shell/time/CountdownTimers.h"

namespace Tarvelo {
namespace {

constexpr const char* kTile = "economy/store/PanelLiveStore";
constexpr const char* kFreeCoins = "PanelFreeCoin";
constexpr const char* kFreeGems = "PanelFreeDiamond";
// The coins or gems that fly to the wallet after a purchase.
constexpr int kFlightParticles = 50;

// The node that holds a tab's tiles, deeper than the page itself, which ShowTab switches on and
// off.
Node& Content(Node& screen, const char* name) {
    return screen.Find(fmt::format("ScrollView/{}/Viewport/Content", name));
}

void LogStore(const char* parameter) { Root().analyticsManager->LogEvent("store", parameter, 1); }

void LogClick(const std::string& what) {
    Root().analyticsManager->LogEvent("in_app_purchase_clicks", "IAP_Clicks", what);
}

// 1-based, among the products of the same category.
int PositionOf(const LiveProductInfo& product) {
    int position = 0;
    for (const LiveProductInfo& other : Root().inAppManager->liveInventory) {
        // Skipped before counting, so in a list of gold, diamond, gold the second gold pack is at
        // 2, not 3.
        if (other.itemCategory != product.itemCategory) continue;
        ++position;
        if (other.productId == product.productId) return position;
    }
    // The inventory has no entry with this id and category; the log event then carries 0, which no
    // listed product can have.
    return 0;
}

}  // namespace

REGISTER_COMPONENT(Store);
REGISTER_COMPONENT(PanelLiveStore);
REGISTER_COMPONENT(InGameStore);

// Pads to two digits, then groups by three from the right: 5 gives "05", 1234567 gives "1,234,567"
// and -1500 gives "-1,500".
std::string FormatReward(int amount) {
    // Widened before abs, because the absolute value of the lowest int does not fit an int. The
    // sign is put in front separately, so it takes no part in the padding or the grouping.
    const std::string digits = fmt::format("{:02}", std::abs(static_cast<long long>(amount)));
    std::string text = amount < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits still to come are a multiple of three: 12345 has three
        // left at i = 2, giving "12,345". The test on i keeps a comma from the front of 123.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

void Store::OnCreate() {
    tglCoins = &Find<Toggle>("TglGroup/TglCoins");
    tglDiamonds = &Find<Toggle>("TglGroup/TglDiamonds");
    tglOffers = &Find<Toggle>("TglGroup/TglOffers");
    // The store works on its own copy, taken here; both the offer tiles and the merchandise link
    // read it later.
    storeOffer = Root().gameDataHandler->GetStoreOffer();
    isOfferAvailable = storeOffer.offer_ON_OFF == 1;
    tglCoins->onValueChanged.Add(this, &Store::OnToggleCoins);
    tglDiamonds->onValueChanged.Add(this, &Store::OnToggleDiamonds);
    tglOffers->onValueChanged.Add(this, &Store::OnToggleOffers);
    Find<Button>("BtnBack").onClick.Add(this, &Store::OnClickBack);
    Find<Button>("BtnAdsFree").onClick.Add(this, &Store::BuyAdsFree);
    Find<Button>("BtnInstallApps").onClick.Add(this, &Store::InstallandEarn);
    // The coins are on from the start; the other tabs are filled when they first show.
    BuildTab(Tab::Coins);
    // Refines the flag set from the switch above: an end date in the past clears it. Running it
    // here starts the shared countdown with the store, not with the first visit to the offers tab.
    ReadOffer();
}

void Store::OnEnable() {
    // Paired with the removal in OnDisable, so that the back key reaches the store only while it
    // is enabled.
    BackKey().AddEscClickDelegate(this, &Store::OnClickBack);
    WatchedCoinsVideo::SetDataIfNotSet();
    // Before the tile's own enabling: a used-up cycle of coin videos is offered again by the popup only.
    Content(GetNode(), "CoinsContent").Find(kFreeCoins).SetActive(WatchedCoinsVideo::VideosLeft() > 0);
    ShowAdsFreeIfNotOwned();
    // The focus starts on the tab shown.
    for (Toggle* toggle : {tglCoins, tglDiamonds, tglOffers}) {
        // Ends at the first toggle that is on. The gems toggle after the loop gets the focus only
        // when none is.
        if (toggle->IsOn()) return toggle->Select();
    }
    tglDiamonds->Select();
}

void Store::OnDisable() { BackKey().RemoveEscClickDelegate(this, &Store::OnClickBack); }

void Store::BuildTab(Tab tab) {
    // The insert tells whether the tab was new, so a tab is filled once however often it is shown.
    // Its packs are those of the inventory at that moment; later only the prices are repainted.
    if (!built.insert(tab).second) return;
    if (tab == Tab::Offers) return BuildOfferTiles();
    const bool isCoins = tab == Tab::Coins;
    Node& tiles = Content(GetNode(), isCoins ? "CoinsContent" : "DiamondsContent");
    const LiveItemsCategory category = isCoins ? LiveItemsCategory::GOLD : LiveItemsCategory::DIAMOND;
    // A reference to the member pointer, so that the assignment in the loop sets the button
    // AddNavigation uses for this tab.
    Button*& first = isCoins ? btnCoinPrefab : btnDiamondPrefab;
    for (const LiveProductInfo& product : Root().inAppManager->liveInventory) {
        if (product.itemCategory != category) continue;
        Node& node = tiles.Instantiate(kTile);
        node.SetName(product.productId);
        auto& tile = node.Get<PanelLiveStore>();
        tile.SetData(product);
        if (!first) first = &tile.BuyButton();
    }
    // After the packs, so that down from the tabs still leads to the first pack.
    tiles.Instantiate(isCoins ? "economy/videos/PanelRewardVideos" : "economy/videos/PanelDiamondReward")
        .SetName(isCoins ? kFreeCoins : kFreeGems);
}

void Store::ReadOffer() {
    LogStore("Store_Offers");
    if (storeOffer.offer_ON_OFF == 0) return Log::Info("<b>No offers currently available</b>");
    TimeSpan remaining{};
    if (const auto end = ParseDate(storeOffer.offer_ends)) {
        // The written end date is set against local time, so the time left follows the local
        // clock.
        remaining = end->asWritten - Service<Clock>().LocalNow();
        Log::Debug("<b><color=#fff>EndDate</color>:</b> {}", storeOffer.offer_ends);
        Log::Debug("<i>Remaining Time:</i> {} s",
                   std::chrono::round<std::chrono::seconds>(remaining).count());
        // Returns before InitTimer, so an ended offer does not start the countdown from here, and
        // the offers tab then shows TxtNoOffer in place of tiles.
        if (remaining < TimeSpan{}) {
            Log::Info("Offer already ended, you are late");
            isOfferAvailable = false;
            return;
        }
    } else {
        Log::Error("Couldn't parse endTime: {}", storeOffer.offer_ends);
    }
    isOfferAvailable = true;
    // Rounded to the nearest second: 59.6 s left starts the timer with 60, while 0.4 s gives 0,
    // which InitTimer takes as a resume.
    const auto seconds = std::chrono::round<std::chrono::seconds>(remaining).count();
    SaleOffer::InitTimer(Find<DeviceTimer>("OfferTimer"), static_cast<int>(seconds));
    Log::Debug("<color=#00f>Merchandise Offer:</color> {}", storeOffer.MerchandiseOffer);
}

void Store::BuildOfferTiles() {
    // Without a running offer the page stays empty, the merchandise tile included. BuildTab has
    // already marked the tab as built, so it is not tried again for this store.
    if (!isOfferAvailable) return;
    Node& tiles = Content(GetNode(), "OffersContent");
    for (std::size_t i = 0; i < storeOffer.products.size(); ++i) {
        const StoreProduct& offer = storeOffer.products[i];
        // imgURL acts as the kind of offer here: a product with a value other than these three
        // gets no tile.
        if (offer.imgURL != "Coins" && offer.imgURL != "Diamonds" && offer.imgURL != "DiamondsnCoins")
            continue;
        Node& tile = tiles.Instantiate("economy/store/SaleOffer");
        tile.SetName(offer.storeID);
        tile.Get<SaleOffer>().SetOfferData(offer);
        if (i == 0) btnOfferPrefab = &tile.Find<Button>("ImgYellowBg/BtnBuy");
    }
    // This tile has no product behind it. Its button opens a link instead of starting a purchase,
    // and it comes after the product tiles.
    if (storeOffer.MerchandiseOffer == 1) {
        Node& tile = tiles.Instantiate("economy/store/MechandiseOffer");
        tile.SetName("MechandiseOffer");
        tile.Find<Button>("ImgYellowBg/BtnBuy").onClick.Add(this, &Store::OpenMerchandise);
    }
}

void Store::OpenMerchandise() {
    LogClick("Merchandise");
    // Only http, https and mailto open, and never through a shell.
    OpenLink(storeOffer.MerchandiseOfferURL);
}

// Rewrites the tiles' time once a second and ends by itself when the timer stops. OnToggleOffers
// starts it when the tab shows and stops it when the tab is left.
Routine Store::RefreshOfferTexts() {
    auto& timer = Find<DeviceTimer>("OfferTimer");
    while (timer.GetIsTimerRunning()) {
        SaleOffer::UpdateTimerTexts(timer, Content(GetNode(), "OffersContent"));
        co_await Seconds(1);
    }
}

void Store::SetPanel(Toggle* toggle) {
    if (!toggle) return;
    toggle->SetIsOn(true);
    toggle->Select();
    // Needed besides the call in ShowTab: OnCreate fills the coins tab without setting links, so a
    // store that opens on coins with its toggle already on gets them here.
    AddNavigation(toggle == tglCoins ? Tab::Coins : toggle == tglDiamonds ? Tab::Diamonds : Tab::Offers);
}

void Store::ShowTab(Tab tab, bool isOn) {
    const char* content = tab == Tab::Coins      ? "CoinsContent"
                          : tab == Tab::Diamonds ? "DiamondsContent"
                                                 : "OffersContent";
    // Filled before the page is made active, so it appears with its tiles, and before
    // AddNavigation, which needs the first tile's button.
    if (isOn) BuildTab(tab);
    Find(fmt::format("ScrollView/{}", content)).SetActive(isOn);
    if (isOn) AddNavigation(tab);
}

void Store::OnToggleCoins(bool isOn) {
    ShowTab(Tab::Coins, isOn);
    LogStore("Store_More_Coins");
}

void Store::OnToggleDiamonds(bool isOn) {
    ShowTab(Tab::Diamonds, isOn);
    LogStore("Store_More_Diamonds");
}

void Store::OnToggleOffers(bool isOn) {
    // With the offer switched off this tab cannot be opened: turning it on passes the choice to
    // the coins toggle. An off event only returns, so the page coins has just shown is left alone.
    if (storeOffer.offer_ON_OFF == 0) {
        if (isOn) tglCoins->SetIsOn(true);
        return;
    }
    ShowTab(Tab::Offers, isOn);
    // This text is for an offer that is switched on but has ended; one that is switched off has
    // returned above.
    Find("ScrollView/TxtNoOffer").SetActive(isOn && !isOfferAvailable);
    if (isOn) {
        SaleOffer::InitTimer(Find<DeviceTimer>("OfferTimer"), 0);
        // Ends an earlier refresh first, so that a repeated on event does not leave two loops
        // writing the same texts. It also stops any other routine of the store, which matters if
        // one is added.
        StopAllRoutines();
        StartRoutine(RefreshOfferTexts());
    } else {
        StopAllRoutines();
    }
}

void Store::AddNavigation(Tab tab) {
    tglCoins->SetLink(Direction::Right, tglDiamonds);
    tglDiamonds->SetLink(Direction::Left, tglCoins);
    tglDiamonds->SetLink(Direction::Right, tglOffers);
    tglOffers->SetLink(Direction::Left, tglDiamonds);
    Button* down = tab == Tab::Coins      ? btnCoinPrefab
                   : tab == Tab::Diamonds ? btnDiamondPrefab
                                          : btnOfferPrefab;
    if (!down) return;
    // All three toggles get the same target, so down leads into the chosen tab whichever toggle
    // has the focus.
    for (Toggle* toggle : {tglCoins, tglDiamonds, tglOffers}) toggle->SetLink(Direction::Down, down);
}

void Store::OnClickBack() {
    // OnPurchased reads this flag to log where a gem pack was bought, so it is cleared only when
    // the player leaves by going back.
    GameConstants::IsStoreOpenedFromLobby.Set(0);
    GoBack();
}

void Store::BuyAdsFree() {
    LogClick("Ad_Free");
    Root().inAppManager->BuyProduct(InAppManager::kNoAdsProductId, {this, &Store::OnAdsFreeBought});
}

void Store::OnAdsFreeBought(const PurchaseRecord* purchase) {
    // A null record or one for another product ends here, with nothing queued or logged.
    if (!purchase || purchase->productId != InAppManager::kNoAdsProductId) return;
    Log::Info("Bought ads free");
    // Only queued: the ad-free switch comes with the server's profile once the server has booked the order.
    StoreNoAdsPurchaseProcessToServer::setNoAdsIAPInQueue(purchase->transactionId,
                                                          InAppManager::kNoAdsProductId);
    // Called after the order has been put in the queue, so that this update already finds it
    // there.
    StoreNoAdsPurchaseProcessToServer::UpdateIAPNoAdsPurchase();
    Root().analyticsManager->LogEvent("no_ads_purchase_success_popup");
    ShowAdsFreeIfNotOwned();
}

void Store::ShowAdsFreeIfNotOwned() {
    Button& adsFree = Find<Button>("BtnAdsFree");
    const bool isOwned = Root().inAppManager->IsOwned(InAppManager::kNoAdsProductId);
    // The focus moves while the button is still shown; hiding it first would leave the focus on a
    // control that is gone.
    if (isOwned && adsFree.IsSelected()) Find<Button>("BtnInstallApps").Select();
    adsFree.GetNode().SetActive(!isOwned);
}

void Store::InstallandEarn() {
    OpenScreen(UiScreenState::CustomPromoPopup, FooterIs::Hidden);
    LogClick("Install_App");
}

void PanelLiveStore::OnCreate() { BuyButton().onClick.Add(this, &PanelLiveStore::OnClickBuy); }

Button& PanelLiveStore::BuyButton() const { return Find<Button>("BtnBuy"); }

void PanelLiveStore::SetData(const LiveProductInfo& product) {
    // Set before PaintPrice, which looks up the price by this id. The tile's own copy also serves
    // OnPurchased, which may run much later.
    productInfo = product;
    GetNode().Set("isGems", product.itemCategory == LiveItemsCategory::DIAMOND);
    SetPlainText(Find("InnerBg/Text"), FormatReward(product.purchaseReward));
    PaintPrice();
    // Repaints once the service has its prices.
    Root().inAppManager->AddInApInitialisedDelegate({this, &PanelLiveStore::PaintPrice});
}

void PanelLiveStore::PaintPrice() {
    const std::string price = Root().inAppManager->GetLiveIAPPrize(productInfo.productId);
    // Until there is a price, the tile shows a localized term; the price itself is set as plain
    // text, just as the service gives it.
    if (price == InAppManager::kLoadingPrice) return SetTerm(Find("BtnBuy/Text"), Locale::Loading_price_);
    SetPlainText(Find("BtnBuy/Text"), price);
}

void PanelLiveStore::SetSelection() { BuyButton().Select(); }

void PanelLiveStore::OnClickBuy() {
    if (Root().currGameType == Games::SNL) PlayClick();
    Log::Info("Buying");
    // Nothing is credited on the click. The pack is delivered in OnPurchased, which gets the
    // outcome.
    Root().inAppManager->BuyProduct(productInfo.productId, {this, &PanelLiveStore::OnPurchased});
}

void PanelLiveStore::OnPurchased(const PurchaseRecord* purchase) {
    // BuyProduct's answer counts only when it carries this tile's product; otherwise nothing is
    // delivered and the store stays open.
    if (!purchase || purchase->productId != productInfo.productId) return;
    // A pack lands a moment after its sheet is approved, and the player may have left the store meanwhile
    // for a screen that no flight reaches, or a popup may lie over it, as a buddy request does: the screens
    // that show a wallet then rewrite theirs, and the store stays under the popup. In a match the gems
    // still fly to the player's card.
    const bool isStoreOnTop = GetNode().IsLive() && Screens().currState == StoreState();
    // Both flags are read before LeaveStore changes currState. For a Ludo purchase this is false
    // with the store on top, true on the main menu or under a popup, and false during a match.
    const bool isStoreLeft = !isStoreOnTop && Screens().currState != UiScreenState::GameState;
    if (productInfo.itemCategory == LiveItemsCategory::GOLD) {
        // Delivered before any screen work, so that the credit does not depend on whether there is
        // a wallet to fly to.
        Root().inAppManager->Deliver(productInfo, *purchase);
        const bool isSnl = Root().currGameType == Games::SNL;
        if (isSnl) Log::Info("Bought {} coins in SNL", productInfo.purchaseReward);
        // Chosen before the store closes: where the store was opened from decides it.
        const WalletFlight flight = CoinFlight();
        LeaveStore();
        // Either the wallets are rewritten through the event or the flight counts one up, not
        // both.
        if (isStoreLeft)
            Bus().onPlayerInventoryUpdate();
        else
            Fly(CurrencyType::CHIPS, flight, productInfo.purchaseReward);
        // The Snakes-and-Ladders store counts nothing.
        if (!isSnl) LogClick(fmt::format("com.brimvale.coinspack{}", PositionOf(productInfo)));
        return;
    }
    if (productInfo.itemCategory != LiveItemsCategory::DIAMOND) return;
    Root().inAppManager->Deliver(productInfo, *purchase);
    std::string suffix = "_Ingame";
    if (Screens().currState == UiScreenState::GameState) {
        // Back to the undo popup, unless the player has left the store meanwhile and plays on.
        InGameUIManager* ui = nullptr;
        // Without a running Ludo game, ui stays null and no transition is made; the purchase is
        // still logged.
        if (auto* ludo = BV::GameController::GetInstance()) ui = ludo->inGameController().inGameUIManager;
        if (ui && ui->currState == INGAME_STATE::INGAME_STORE)
            ui->TransitionToState(INGAME_STATE::UNDO_MESSAGE_SCREEN);
    } else {
        LeaveStore();
        // Read after LeaveStore, which goes back without touching the flag. Going through
        // OnClickBack would set it to 0 first, and a lobby purchase would be logged as one from
        // the menu.
        suffix = GameConstants::IsStoreOpenedFromLobby.Get() == 1 ? " - Lobby" : " - Menu";
    }
    // For the second gem pack the name ends in "diamondspack2_Ingame" during a match and in
    // "diamondspack2 - Lobby" from a lobby.
    LogClick(fmt::format("com.brimvale.diamondspack{}{}", PositionOf(productInfo), suffix));
    // GemsAnimation looks at currState itself, so it has to come after LeaveStore, when the screen
    // the gems fly on is current. Coins do the opposite and fix their target beforehand.
    if (isStoreLeft)
        Bus().onPlayerInventoryUpdate();
    else
        GemsAnimation();
}

// The two games have their own screen states, so currState must be compared with the value of the
// game being played.
int PanelLiveStore::StoreState() { return StateOfCurrentGame(UiScreenState::Store, UIState::StoreSNL); }

void PanelLiveStore::LeaveStore() {
    // Only from the top: under a popup, the step back would close the popup instead.
    if (Screens().currState == StoreState()) GoBack();
}

// Picks the wallet from the screen under the store: the menu by default, or a lobby when the
// NotEnoughPopup led here. An empty result means no flight, as Fly returns on null nodes. It must
// run while the store is still current, because GetPreState is read relative to it.
PanelLiveStore::WalletFlight PanelLiveStore::CoinFlight() {
    // While the other game loads, the panels are still those of the scene that goes, and the current game
    // is already the new one: there is no wallet to fly to. The new menu shows the new total.
    if (Root().isSceneLoading) return {};
    const bool isSnl = Root().currGameType == Games::SNL;
    Node& menu = *Root().UIPanels[MainMenuState()];
    WalletFlight toMenu = isSnl ? WalletFlight{&menu.Find("ObjectsOnTop/ImgCoin"),
                                               &menu.Find("ObjectsOnTop/ImgCoin/TxtCoinValue")}
                                : WalletFlight{&menu.Find("ObjectOnTop/BtnCoinStore"),
                                               &menu.Find("ObjectOnTop/BtnCoinStore/TxtCoinValue")};
    const int popup = StateOfCurrentGame(UiScreenState::NotEnoughPopup, UIState::NotEnoughPopup);
    if (Screens().GetPreState() != popup) return toMenu;
    // The popup lies over a lobby, whose own wallet receives the coins.
    const int lobby = Root().screens.at(popup);
    Node* panel = nullptr;
    // The state serves as an index, so it is checked against the list first. Out of range, panel
    // stays null, which both branches below test before using it.
    if (lobby >= 0 && lobby < std::ssize(Root().UIPanels)) panel = Root().UIPanels[lobby];
    if (isSnl) {
        const char* pill = lobby == UIState::PMPLobbySelection   ? "GameSelectionPanel"
                           : lobby == UIState::OMPLobbySelection ? "Panel"
                                                                 : nullptr;
        if (!pill || !panel) return toMenu;
        return {&panel->Find(fmt::format("{}/ImgCoins", pill)),
                &panel->Find(fmt::format("{}/TxtCoins", pill))};
    }
    Log::Info("<b>pre-pre state:</b> {}",
              lobby >= 0 && lobby < UiScreenState::Total ? UiScreenState::names[lobby] : "none");
    // Both lobbies have the same icon node and differ only in the name of the text under it.
    const char* text = lobby == UiScreenState::PlayWithFriendsScreen   ? "TxtCoinValue"
                       : lobby == UiScreenState::OnlineSelectionScreen ? "CoinText"
                                                                       : nullptr;
    // An unknown Ludo lobby gets no flight, while the SNL branch falls back on the menu's wallet.
    // The pack is already delivered, so only the animation is left out.
    if (!text || !panel) return {};
    return {&panel->Find("TopObject/CoinsImg"), &panel->Find(fmt::format("TopObject/CoinsImg/{}", text))};
}

void PanelLiveStore::GemsAnimation() {
    if (Root().isSceneLoading) return;
    WalletFlight flight;
    if (Screens().currState == UiScreenState::GameState) {
        const std::vector<ProfileServerPlayer*> cards = ProfileServerPlayer::Profiles();
        // The first card receives the gems. With no card, flight stays empty and nothing is
        // animated.
        if (!cards.empty() && cards.front()) {
            Node& gems = cards.front()->GetNode().Find("ProfileServerPlayer/ChipGemsHolder/imgGems");
            flight = {&gems, &gems.Find("txtGemsAmount")};
        }
    } else if (Screens().currState == UiScreenState::MainMenu) {
        Node& menu = *Root().UIPanels[UiScreenState::MainMenu];
        flight = {&menu.Find("ObjectOnTop/BtnDiamondStore"), &menu.Find("ObjectOnTop/BtnDiamondStore/Text")};
    }
    Fly(CurrencyType::GEMS, flight, productInfo.purchaseReward);
}

void PanelLiveStore::Fly(CurrencyType type, const WalletFlight& flight, int amount) {
    // Checked before the current game controller is used, so a flight without a target does not
    // need one.
    if (!flight.target || !flight.text) return;
    CurrencyAnimation& flights = Root().currentGameController->uiManager().Get<CurrencyAnimation>();
    flights.PlayToWallet(type, *flight.target, kFlightParticles);
    // The text counts by the pack's real amount, while the number of particles is fixed. The
    // amount must not be negative: as unsigned, -1 would become 4294967295.
    flights.PlayWalletText(*flight.text, static_cast<unsigned>(amount), type);
}

void InGameStore::OnCreate() {
    Find<Button>("ImgBg/BtnBack").onClick.Add(this, &InGameStore::OnClickBack);
    Node& tiles = Find("ImgBg/ScrollView/Viewport/Content");
    // There is a single page here, so its tiles are made at once rather than on first showing, and
    // there is no free-gems tile after them.
    for (const LiveProductInfo& product : Root().inAppManager->liveInventory) {
        if (product.itemCategory != LiveItemsCategory::DIAMOND) continue;
        Node& node = tiles.Instantiate(kTile);
        node.SetName(product.productId);
        node.Get<PanelLiveStore>().SetData(product);
    }
}

void InGameStore::OnEnable() {
    BackKey().AddEscClickDelegate(this, &InGameStore::OnClickBack);
    Node& tiles = Find("ImgBg/ScrollView/Viewport/Content");
    for (int i = 0; i < tiles.ChildCount(); ++i) {
        // Takes each child to be a PanelLiveStore, which holds as long as OnCreate adds nothing
        // else. A different kind of tile placed ahead of the packs would need its own case here.
        if (tiles.Child(i).IsActive()) return tiles.Child(i).Get<PanelLiveStore>().SetSelection();
    }
}

void InGameStore::OnDisable() { BackKey().RemoveEscClickDelegate(this, &InGameStore::OnClickBack); }

void InGameStore::OnClickBack() {
    // The way back is a state of the in-game UI, not a screen change, hence no GoBack. Without a
    // Ludo game the click does nothing.
    if (auto* ludo = BV::GameController::GetInstance())
        ludo->inGameController().inGameUIManager->TransitionToState(INGAME_STATE::UNDO_MESSAGE_SCREEN);
}

}  // namespace Tarvelo
