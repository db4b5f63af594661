/*
 * Links the built-in catalogue, the purchase service and the player's holdings. The catalogue is
 * loaded first and given to the service, whose readiness then opens purchases and prices. A
 * purchase waits as a callback under its product id until the service reports back; it is then
 * credited by that callback or, if none waits, by category, and the answer returned tells the
 * service whether it is finished. Server corrections take another path: they are parsed and stored
 * at once, then written to the profile after a delay and announced to listeners.
 */
#include "economy/store/InAppManager.h"

#include <charconv>

#include "data/profile/BuddyRecords.h"
#include "data/profile/PlayerDataHandler.h"
#include "data/static/GameDataHandler.h"
#include "economy/store/PurchaseQueues.h"
#include "economy/store/PurchaseSheet.h"
#include "economy/wallet/InventoryManager.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scheduler.h"
#include "net/socket/SocketEventReceiver.h"
#include "shell/Shell.h"
#include "shell/localization/Locale.h"

namespace Tarvelo {
namespace {

constexpr float kRefusedToastSeconds = 5;
constexpr float kFailedToastSeconds = 2;
constexpr const char* kVideoPackBought = "videoPackBought";

// An unreadable catalogue gives an empty one, so the game still starts but has nothing from it to
// sell.
template <class T>
T Catalogue(const char* resource) {
    std::optional<T> file = FromJson<T>(Resources::Text(resource).value_or(""));
    if (!file) Log::Error("The built-in catalogue {} is unreadable", resource);
    return file.value_or(T{});
}

// Empty means "unchanged"; a text that is no number is not applied.
template <class Number>
std::optional<Number> ParsedTotal(const std::string& text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number that fits: "1200" gives 1200, while "1200x", an
    // overflowing value or, for an unsigned type, "-5" gives nothing.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Rewrites the list without the entries of this product. Text that does not parse ends as an empty
// array, while valid JSON of another kind is left as it is.
void ForgetBuddyPackage(PlayerData& profile, const std::string& productId) {
    const Json packages = ParseJson(profile.aBuddyPackages).value_or(Json::array());
    if (!packages.is_array()) return;
    Json kept = Json::array();
    for (const Json& package : packages) {
        if (JsonField<std::string>(package, "sBuddyPackageId") != productId) kept.push_back(package);
    }
    profile.aBuddyPackages = JsonText(kept);
}

}  // namespace

REGISTER_COMPONENT(InAppManager);

std::pair<int, int> OfferAmounts(const StoreProduct& offer) {
    int gems = 0;
    int coins = 0;
    // Items and counts are paired by index, and the shorter list sets the end. Items {0, 1, 0}
    // with counts {50, 1000, 10} give 60 gems and 1000 coins.
    for (std::size_t i = 0; i < std::min(offer.item.size(), offer.count.size()); ++i) {
        if (offer.item[i] == static_cast<int>(LiveItemsCategory::DIAMOND)) gems += offer.count[i];
        if (offer.item[i] == static_cast<int>(LiveItemsCategory::GOLD)) coins += offer.count[i];
    }
    return {gems, coins};
}

std::pair<int, int> OfferAmounts(const std::string& productId) {
    for (const StoreProduct& offer : Root().gameDataHandler->GetStoreOffer().products) {
        if (offer.storeID == productId) return OfferAmounts(offer);
    }
    // An id that the static game data does not list yields zero amounts, not an error.
    return {0, 0};
}

void InAppManager::OnCreate() {
    liveInventory = Catalogue<LiveInventoryFile>("InventoryData/LiveStore").liveInventory;
    coinEnergyInventry = Catalogue<CoinEnergyInventryFile>("InventoryData/CoinEnergy").coinEnergyInventry;
    std::vector<ProductDefinition> products;
    for (const LiveProductInfo& product : liveInventory)
        products.push_back({product.productId, static_cast<ProductType>(product.productType)});
    // The local service asks the buyer on our own sheet.
    if (auto* local = dynamic_cast<LocalPurchases*>(&Service<PurchaseService>()))
        PurchaseSheet::Attach(*local);
    // This comes last because the service may report purchases from here on, and ProcessPurchase
    // looks them up in the catalogue loaded above.
    Service<PurchaseService>().Initialize(std::move(products), this);
}

void InAppManager::OnInitialized() {
    // The flag goes up before the event, so a delegate can already ask for prices or buy, and one
    // that registers another delegate has it called at once. The list is then cleared, as each
    // delegate runs only once.
    isIAPInitialize = true;
    iapInitialized();
    iapInitialized.Clear();
}

// isIAPInitialize stays false, so purchases go on being refused and prices keep the loading text.
void InAppManager::OnInitializeFailed(InitializationFailure reason) {
    Log::Warning("The purchase service is unavailable: {}", NameOf(reason));
}

void InAppManager::AddInApInitialisedDelegate(Callback<> del) {
    if (isIAPInitialize) return del();
    iapInitialized.Add(std::move(del));
}

// The pointer leads into liveInventory, so it is valid only until that vector changes. An unknown
// id gives null.
const LiveProductInfo* InAppManager::Find(const std::string& productId) const {
    const auto found = std::ranges::find(liveInventory, productId, &LiveProductInfo::productId);
    return found == liveInventory.end() ? nullptr : &*found;
}

void InAppManager::BuyProduct(const std::string& productId, IAPPurchaseSucced del) {
    const ListedProduct* product = Service<PurchaseService>().Product(productId);
    if (!isIAPInitialize) {
        Log::Info("Failed Else: Controller Null");
        return Screens().ShowToast(Locale::Purchase_Failed_, kRefusedToastSeconds);
    }
    // The product must be in our own catalogue too, or ProcessPurchase could not deliver it by
    // category if its callback were gone.
    if (product && product->availableToPurchase && Find(productId)) {
        // A second press while the first waits keeps the first: one callback credits a product.
        iapPurchaseSucceded.try_emplace(productId, std::move(del));
        return Service<PurchaseService>().InitiatePurchase(productId);
    }
    // This callback was never stored, so Refuse would not reach it and it has to be told here.
    del(nullptr);
    Refuse(kRefusedToastSeconds);
}

// The map is emptied before the callbacks run, so one that starts a new purchase adds to a fresh
// map and not to the one being walked.
void InAppManager::Refuse(float toastSeconds) {
    // Every callback still waiting is told too.
    for (const auto& [id, waiting] : std::exchange(iapPurchaseSucceded, {})) waiting(nullptr);
    Screens().ShowToast(Locale::Purchase_Failed_, toastSeconds);
}

// Complete lets the service finish the purchase, and Pending leaves it open. A waiting callback is
// expected to call Deliver itself, so this method delivers only when none can; doing both would
// credit the purchase twice.
PurchaseListener::Answer InAppManager::ProcessPurchase(const PurchaseRecord& purchase) {
    // The receipt is what proves the purchase, so it stays out of the log.
    Log::Info("Purchase of {} completed", purchase.productId);
    const auto waiting = iapPurchaseSucceded.find(purchase.productId);
    if (waiting != iapPurchaseSucceded.end() && waiting->second) {
        // The callback is moved out and its entry erased before the call. If it buys the same
        // product again, try_emplace then finds the place free and does not drop the new callback.
        const IAPPurchaseSucced del = std::move(waiting->second);
        iapPurchaseSucceded.erase(waiting);
        del(&purchase);
    } else if (const LiveProductInfo* product = Find(purchase.productId)) {
        // An entry that holds an empty callback also ends here; left behind, it would block the
        // next purchase's callback.
        if (waiting != iapPurchaseSucceded.end()) iapPurchaseSucceded.erase(waiting);
        Log::Info("No screen waits for {}; delivering it by its category", purchase.productId);
        Deliver(*product, purchase);
        // Nothing flies to a wallet: the screens that show one rewrite theirs.
        Bus().onPlayerInventoryUpdate();
    } else {
        // Nothing that the catalogue sells: finishing it would take payment for nothing.
        Log::Error("A purchase of the unknown product {} was left unfinished", purchase.productId);
        return Answer::Pending;
    }
    return Answer::Complete;
}

void InAppManager::OnPurchaseFailed(const std::string& productId, PurchaseFailure reason) {
    Log::Info("Purchase of {} failed: {}", productId, NameOf(reason));
    // All waiting callbacks are dropped without a call, not just this product's. If another
    // purchase still completes, ProcessPurchase delivers it by its category.
    iapPurchaseSucceded.clear();
    Screens().ShowToast(Locale::Purchase_Failed_, kFailedToastSeconds);
}

// Every category keeps the same order: queue the confirmation, credit the player, then start the
// update to the server. A new category needs all three steps, and profile fields changed here
// directly must be saved as well.
void InAppManager::Deliver(const LiveProductInfo& product, const PurchaseRecord& purchase) {
    const std::string& id = purchase.transactionId;
    InventoryManager& wallet = *Root().inventoryManager;
    switch (product.itemCategory) {
        case LiveItemsCategory::GOLD:
            StoreCoinsPurchaseProcessToServer::setCoinsIAPInQueue(id, product.productId,
                                                                  product.purchaseReward, purchase.receipt);
            wallet.AddCoins(product.purchaseReward, false);
            return StoreCoinsPurchaseProcessToServer::UpdateIAPCoinsPurchase();
        case LiveItemsCategory::DIAMOND:
            StoreGemsPurchaseProcessToServer::setGemsIAPInQueue(id, product.productId, product.purchaseReward,
                                                                purchase.receipt);
            wallet.AddDiamonds(product.purchaseReward, false);
            return StoreGemsPurchaseProcessToServer::UpdateIAPGemsPurchase();
        case LiveItemsCategory::BUDDIES_SLOT:
            StoreBuddiesPurchaseProcessToServer::setBuddiesIAPInQueue(
                id, product.productId, product.purchaseReward, purchase.receipt);
            Profile().iMaxBuddyCount += product.purchaseReward;
            // The buddy store treats ids in this list as owned, which hides the pack although the
            // profile's own package list has not changed.
            PlayerDataHandler::GetPlayerBuddyData().perSessionBuddiesPurchasedIDs.push_back(
                product.productId);
            PlayerDataHandler::SavePlayerProfile();
            return StoreBuddiesPurchaseProcessToServer::UpdateIAPBuddiesPurchase();
        case LiveItemsCategory::OFFER: {
            // An offer's contents come from the static game data; its purchaseReward in the
            // catalogue is not used.
            const auto [gems, coins] = OfferAmounts(product.productId);
            StoreOffersPurchaseProcessToServer::setOffersIAPInQueue(id, product.productId, purchase.receipt,
                                                                    gems, coins);
            wallet.AddDiamonds(gems, false);
            wallet.AddCoins(coins, false);
            return StoreOffersPurchaseProcessToServer::UpdateIAPOffersPurchase();
        }
        case LiveItemsCategory::SPINPACK:
            StoreSpinPackPurchaseProcessToServer::setSpinPackIAPInQueue(id, product.productId,
                                                                        purchase.receipt);
            Profile().eSpinPack = 1;
            PlayerDataHandler::SavePlayerProfile();
            return StoreSpinPackPurchaseProcessToServer::UpdateIAPSpinPackPurchase();
        case LiveItemsCategory::REMOVE_ADD:
            // This queue and the video pack's take no receipt, unlike those of the other
            // categories.
            StoreNoAdsPurchaseProcessToServer::setNoAdsIAPInQueue(id, product.productId);
            Profile().eNoAds = 1;
            PlayerDataHandler::SavePlayerProfile();
            return StoreNoAdsPurchaseProcessToServer::UpdateIAPNoAdsPurchase();
        case LiveItemsCategory::VIDEO_PACK:
            StoreVideoPackPurchaseProcessToServer::setVideoPackIAPInQueue(id, product.productId);
            // This flag lives in the local preferences and not in the profile, so no profile save
            // follows.
            Prefs().SetInt(kVideoPackBought, 1);
            return StoreVideoPackPurchaseProcessToServer::UpdateIAPVideoPackPurchase();
    }
}

// Until the service is ready no receipt can be looked up, so only the ad-free product can count as
// owned, through the profile's flag.
bool InAppManager::IsOwned(const std::string& productId) const {
    const ListedProduct* product = isIAPInitialize ? Service<PurchaseService>().Product(productId) : nullptr;
    if (product && product->hasReceipt) return true;
    const LiveProductInfo* listed = Find(productId);
    return listed && listed->itemCategory == LiveItemsCategory::REMOVE_ADD && Profile().eNoAds == 1;
}

std::string InAppManager::GetLiveIAPPrize(const std::string& productId) const {
    const ListedProduct* product = isIAPInitialize ? Service<PurchaseService>().Product(productId) : nullptr;
    // A service that is not ready and a product it does not list look the same to the caller,
    // which can compare the result with kLoadingPrice.
    return product ? product->localizedPrice : kLoadingPrice;
}

void InAppManager::BrowseProduct() const {
    if (!isIAPInitialize) return;
    for (const ListedProduct& product : Service<PurchaseService>().Products())
        Log::Info("{} {} {}", product.title, product.description, product.localizedPrice);
}

void InAppManager::UpdateStatus(const std::string& jsonData) {
    if (jsonData.empty()) return;
    std::optional<ValidationFailed> record = FromJson<ValidationFailed>(jsonData);
    // Malformed text leaves the record of the previous status in place.
    if (!record) return Log::Warning("A malformed purchase status was skipped");
    validationFailed = std::move(*record);
    statusCall = Service<Scheduler>().After(kStatusDelaySeconds, {this, &InAppManager::ApplyStatus});
}

void InAppManager::ApplyStatus() {
    const ValidationFailedData& data = validationFailed.data;
    PlayerData& profile = Profile();
    // The server's totals lack the purchases whose confirmations it refused, which the wallet keeps on top.
    const auto [unbookedCoins, unbookedGems] = PlayerDataHandler::UnbookedCreditHeld();
    // The server's figure replaces ours, with the unbooked credit added back: a total of 5000 with
    // 300 coins unbooked becomes 5300. Without the addition the player would lose those 300. An
    // empty or unreadable total leaves the balance alone.
    if (const auto chips = ParsedTotal<std::uint64_t>(data.nTotalChips))
        profile.nTotalChips = *chips + static_cast<std::uint64_t>(unbookedCoins);
    if (const auto gems = ParsedTotal<std::uint64_t>(data.nTotalGems))
        profile.nTotalGems = *gems + static_cast<std::uint64_t>(unbookedGems);
    if (!data.nTotalChips.empty() || !data.nTotalGems.empty()) ++PlayerDataHandler::Run().serverTotalsTaken;
    if (const auto limit = ParsedTotal<int>(data.iMaxBuddyCount)) {
        // The limit is a new total and not a difference: 20 sets it to 20, whatever it was before.
        profile.iMaxBuddyCount = *limit;
        if (!data.productId.empty()) {
            // The id has to leave both the session list and the profile's package list, because
            // the buddy store treats a pack found in either as owned and would keep it hidden.
            std::erase(PlayerDataHandler::GetPlayerBuddyData().perSessionBuddiesPurchasedIDs, data.productId);
            // Owned no longer, so the buddy store offers it again before the next profile arrives.
            ForgetBuddyPackage(profile, data.productId);
        }
    }
    // Only -1 means unchanged, so a 0 from the server is written too and clears the flag.
    if (data.eSpinPack != -1) profile.eSpinPack = data.eSpinPack;
    // The status arrives as text, so the enum value 4 is compared as "4". Other statuses leave the
    // service's own record of the product untouched.
    if (validationFailed.status == std::to_string(static_cast<int>(InAppStatus::CancelledOrRefund)) &&
        !data.productId.empty())
        Service<PurchaseService>().Revoke(data.productId);
    // The flag is set before the event, so a listener that tells the player at once can clear it.
    // In the other order it would be raised again after the notice.
    validationFailedBool = true;
    onValidationFailed();
}

}  // namespace Tarvelo
