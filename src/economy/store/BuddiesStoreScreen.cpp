/*
 * Builds a strip for each buddy product of the live catalogue and keeps the strips that show in
 * step with what the player owns. A strip is found by its position, which follows the catalogue's
 * order, or by its node name, which is the product id. A purchase goes from the strip to
 * InAppManager and comes back to the strip's callback, which credits it and then has the screen
 * refresh its count, strips and selection.
 */
#include "economy/store/BuddiesStoreScreen.h"

#include "data/profile/BuddyRecords.h"
#include "data/profile/PlayerDataHandler.h"
#include "engine/base/Json.h"
#include "engine/ui/Controls.h"
#include "ludo/match/InGameController.h"
#include "ludo/match/InGameUIManager.h"
#include "shell/Shell.h"
#include "shell/localization/Locale.h"
#include "shell/localization/LocalizeMe.h"
#include "shell/root/GameControllers.h"
#include "shell/screens/ButtonHandler.h"
#include "shell/services/AnalyticsManager.h"

namespace Tarvelo {
namespace {

constexpr const char* kStrip = "economy/store/BuddiesStorePrefab";
// InitAllItems knows the first tiers by these ids, while SetBuddiesUI knows them by positions 0
// and 2. A change to the catalogue's order or ids has to be made in both places.
constexpr std::array kFirstTiers{"com.brimvale.buddy.tier11", "com.brimvale.buddy.tier21"};

// Ownership has two sources: the profile's JSON list, and the ids bought in this session, which
// Deliver adds at once. Text that does not parse counts as an empty list.
bool IsOwned(const std::string& productId) {
    const auto packages = ParseJson(Profile().aBuddyPackages).value_or(Json::array());
    if (packages.is_array()) {
        for (const Json& package : packages) {
            if (JsonField<std::string>(package, "sBuddyPackageId") == productId) return true;
        }
    }
    const auto& bought = PlayerDataHandler::GetPlayerBuddyData().perSessionBuddiesPurchasedIDs;
    return std::ranges::find(bought, productId) != bought.end();
}

}  // namespace

REGISTER_COMPONENT(BuddiesStoreScreen);
REGISTER_COMPONENT(BuddiesStorePrefab);

void BuddiesStoreScreen::OnCreate() {
    Find<Button>("BtnBack").onClick.Add(this, &BuddiesStoreScreen::OnClickBack);
    InitAllItems();
}

void BuddiesStoreScreen::OnEnable() {
    // A pack that the server reverted is offered again. The main menu clears validationFailedBool when it
    // shows the notice, which may be before this screen is opened, so each record is recognised by its id.
    const ValidationFailed& status = Root().inAppManager->validationFailed;
    if (!status.data.productId.empty() && status.txnId != rebuiltFor) {
        // Remembering the transaction keeps later openings from rebuilding the strips for the same
        // record.
        rebuiltFor = status.txnId;
        InitAllItems();
    }
    BackKey().AddEscClickDelegate(this, &BuddiesStoreScreen::OnClickBack);
    ShowBuddiesCount();
    SetSelection();
}

void BuddiesStoreScreen::OnDisable() {
    BackKey().RemoveEscClickDelegate(this, &BuddiesStoreScreen::OnClickBack);
}

void BuddiesStoreScreen::InitAllItems() {
    Strips().DestroyChildren();
    for (const LiveProductInfo& product : Root().inAppManager->liveInventory) {
        if (product.itemCategory != LiveItemsCategory::BUDDIES_SLOT) continue;
        Node& strip = Strips().Instantiate(kStrip);
        strip.SetName(product.productId);
        // SetData hides the strip of an owned product, and the pass below relies on that to tell
        // whether a first tier is still for sale.
        strip.Get<BuddiesStorePrefab>().SetData(product);
    }
    // A chain's second tier waits for its first.
    for (int i = 0; i + 1 < Strips().ChildCount(); ++i) {
        Node& strip = Strips().Child(i);
        // If strip 0 is a first tier still on sale, strip 1 is hidden. If strip 0 is owned it is
        // inactive already, and strip 1 keeps the state that SetData gave it.
        if (std::ranges::find(kFirstTiers, strip.Name()) != kFirstTiers.end() && strip.IsActive())
            ShowStrip(i + 1, false);
    }
    CheckActiveChilds();
}

void BuddiesStoreScreen::ShowStrip(int position, bool isShown) {
    if (position < Strips().ChildCount()) Strips().Child(position).SetActive(isShown);
}

void BuddiesStoreScreen::CheckActiveChilds() {
    int hidden = 0;
    for (int i = 0; i < Strips().ChildCount(); ++i) hidden += Strips().Child(i).IsActive() ? 0 : 1;
    // With no strips at all, 0 equals 0 and the notice shows as well.
    if (hidden == Strips().ChildCount()) Find("NoIAPText").SetActive(true);
}

// Works on the strips already built. Buying strip 0 hides it and shows strip 1, and buying strip 2
// hides it and shows strip 3; strips 1, 3 and 4 have no successor and are only hidden.
void BuddiesStoreScreen::SetBuddiesUI(const std::string& productID) {
    ShowBuddiesCount();
    const auto isAt = [&](int position) {
        return position < Strips().ChildCount() && Strips().Child(position).Name() == productID;
    };
    if (isAt(0)) {
        ShowStrip(0, false);
        ShowStrip(1, true);
    } else if (isAt(2)) {
        ShowStrip(3, true);
        ShowStrip(2, false);
    } else {
        for (int position : {1, 3, 4}) {
            if (isAt(position)) ShowStrip(position, false);
        }
    }
    CheckActiveChilds();
    SetSelection();
}

// Selects the first strip still on sale, or the back button when none is left, so that the
// selection does not stay on a hidden strip.
void BuddiesStoreScreen::SetSelection() {
    for (int i = 0; i < Strips().ChildCount(); ++i) {
        if (Strips().Child(i).IsActive()) return Strips().Child(i).Get<BuddiesStorePrefab>().SetSelection();
    }
    Find<Button>("BtnBack").Select();
}

void BuddiesStoreScreen::ShowBuddiesCount() {
    const auto held = PlayerDataHandler::GetPlayerBuddyData().buddyList.size();
    SetTerm(Find("Txtheading"), Locale::BRIMVALE_BUDDIES_d1_d2_,
            {std::to_string(held), std::to_string(Profile().iMaxBuddyCount)});
}

void BuddiesStoreScreen::OnClickBack() {
    // During a match the screen is left by a state change of the in-game UI; elsewhere, or when no
    // game controller exists, the shell's own way back is used.
    if (Screens().currState == UiScreenState::GameState) {
        if (auto* ludo = BV::GameController::GetInstance())
            return ludo->inGameController().inGameUIManager->TransitionToState(INGAME_STATE::USER_PROFILE);
    }
    GoBack();
}

void BuddiesStorePrefab::OnCreate() {
    Find<Button>("BtnBuy").onClick.Add(this, &BuddiesStorePrefab::OnClickBuy);
}

void BuddiesStorePrefab::SetData(const LiveProductInfo& product) {
    productInfo = product;
    const std::string price = Root().inAppManager->GetLiveIAPPrize(product.productId);
    // The loading text is a marker to compare with, so it can be shown translated, while a real
    // price is shown just as the service gives it.
    if (price == InAppManager::kLoadingPrice) {
        SetTerm(Find("BtnBuy/Text"), Locale::Loading_price_);
    } else {
        SetPlainText(Find("BtnBuy/Text"), price);
    }
    SetTerm(Find("ImgBG/Text"), Locale::Buy_d1_More_Buddies, {std::to_string(product.purchaseReward)});
    if (IsOwned(product.productId)) GetNode().SetActive(false);
}

void BuddiesStorePrefab::SetSelection() { Find<Button>("BtnBuy").Select(); }

void BuddiesStorePrefab::OnClickBuy() {
    Log::Info("Buying");
    Root().inAppManager->BuyProduct(productInfo.productId, {this, &BuddiesStorePrefab::OnPurchased});
}

void BuddiesStorePrefab::OnPurchased(const PurchaseRecord* purchase) {
    // A null purchase means that it was refused, so nothing may be credited.
    if (!purchase || purchase->productId != productInfo.productId ||
        productInfo.itemCategory != LiveItemsCategory::BUDDIES_SLOT) {
        return;
    }
    // Delivery comes before the refresh because it raises the limit that the heading then reads
    // from the profile.
    Root().inAppManager->Deliver(productInfo, *purchase);
    if (auto* screen = GetNode().TryGetInParents<BuddiesStoreScreen>())
        screen->SetBuddiesUI(productInfo.productId);
    // Counts buddy products only, starting at 1: the third one in the catalogue logs as
    // buddiespack3, whatever other products stand between them.
    int position = 0;
    for (const LiveProductInfo& other : Root().inAppManager->liveInventory) {
        if (other.itemCategory != LiveItemsCategory::BUDDIES_SLOT) continue;
        ++position;
        if (other.productId == productInfo.productId) break;
    }
    Root().analyticsManager->LogEvent("in_app_purchase_clicks", "IAP_Clicks",
                                      fmt::format("com.brimvale.buddiespack{}", position));
}

}  // namespace Tarvelo
