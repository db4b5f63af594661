/*
 * Carries a purchase from the question to the buyer, through a stored list of paid purchases, to
 * the listener. Approve stores the payment first and schedules the delivery second; the entry
 * leaves the list only when the listener answers Complete or the purchase is confirmed later.
 * Initialize hands over whatever is still on the list. Ownership is stored separately, and the
 * flags on the listed products are recomputed from it after each change.
 */
#include "engine/devices/Purchases.h"

#include <algorithm>

#include "engine/base/Crypto.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Services.h"
#include "engine/storage/Preferences.h"

namespace Tarvelo {
namespace {

// Marks a receipt as one of the local service, which the game server books as a test purchase.
constexpr const char* kStoreName = "LocalTestStore";
constexpr std::size_t kTransactionBytes = 16;

// An absent price comes back empty, which Initialize takes as not on sale.
std::string PriceOf(const Json& prices, const std::string& productId) {
    return JsonField<std::string>(prices, productId).value_or("");
}

}  // namespace

const char* NameOf(InitializationFailure reason) {
    switch (reason) {
        case InitializationFailure::PurchasingUnavailable: return "PurchasingUnavailable";
        case InitializationFailure::NoProductsAvailable: return "NoProductsAvailable";
        case InitializationFailure::AppNotKnown: return "AppNotKnown";
    }
    return "Unknown";
}

const char* NameOf(PurchaseFailure reason) {
    switch (reason) {
        case PurchaseFailure::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailure::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailure::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailure::UserCancelled: return "UserCancelled";
        case PurchaseFailure::DuplicateTransaction: return "DuplicateTransaction";
    }
    return "Unknown";
}

std::string LocalPurchases::MakeReceipt(const std::string& productId, const std::string& transactionId) {
    return JsonText({{"Store", kStoreName}, {"TransactionID", transactionId}, {"ProductId", productId}});
}

// Text that does not parse becomes a null value, which has none of the fields and so fails the
// check below. The record keeps the receipt exactly as it was given.
std::optional<PurchaseRecord> LocalPurchases::ReadReceipt(const std::string& receipt) {
    const Json json = ParseJson(receipt).value_or(Json());
    const auto store = JsonField<std::string>(json, "Store");
    const auto transaction = JsonField<std::string>(json, "TransactionID");
    const auto product = JsonField<std::string>(json, "ProductId");
    if (store != kStoreName || !transaction || transaction->empty() || !product || product->empty())
        return {};
    return PurchaseRecord{*product, *transaction, receipt};
}

void LocalPurchases::Initialize(std::vector<ProductDefinition> definitions, PurchaseListener* newListener) {
    listener = newListener;
    products.clear();
    const Json file = ParseJson(Resources::File(kPriceList).value_or("")).value_or(Json());
    // Without a "prices" entry no product gets a price, and the initialisation ends as
    // NoProductsAvailable.
    const Json prices = file.is_object() && file.contains("prices") ? file["prices"] : Json::object();
    for (ProductDefinition& definition : definitions) {
        std::string price = PriceOf(prices, definition.id);
        // A product without a price is not on sale, as with a store that does not list it.
        if (price.empty() || definition.id.empty()) continue;
        products.push_back({.definition = std::move(definition), .localizedPrice = std::move(price)});
    }
    // Must follow the loop, because it sets the flags on the entries just listed.
    MarkOwned();
    // Like a real store, the answer comes after the call.
    Service<Scheduler>().After(
        0, {&listener->Owner(), [this] {
                // Read when the task runs, so a change made after the call to Initialize still
                // counts.
                if (!isAvailable)
                    return listener->OnInitializeFailed(InitializationFailure::PurchasingUnavailable);
                if (products.empty())
                    return listener->OnInitializeFailed(InitializationFailure::NoProductsAvailable);
                // Set before the listener hears of it, because Product returns null until then and
                // the listener may look up prices at once. Unfinished purchases come last, when
                // the listener already knows that the service is ready.
                isInitialized = true;
                listener->OnInitialized();
                DeliverUnfinished();
            }});
}

// The pointer leads into the product list and is good until the next Initialize, which refills
// that list.
const ListedProduct* LocalPurchases::Product(const std::string& productId) const {
    if (!isInitialized) return nullptr;
    const auto found = std::ranges::find(products, productId, [](const auto& p) { return p.definition.id; });
    return found == products.end() ? nullptr : &*found;
}

// Refusals reach the listener inside this call, unlike the answers of Initialize. Only one
// question is open at a time, so a second purchase is refused until Approve or Decline has cleared
// the first.
void LocalPurchases::InitiatePurchase(const std::string& productId) {
    if (!listener) return;
    const ListedProduct* product = Product(productId);
    if (!product || !product->availableToPurchase || !ask) {
        listener->OnPurchaseFailed(productId, PurchaseFailure::ProductUnavailable);
    } else if (product->hasReceipt) {
        listener->OnPurchaseFailed(productId, PurchaseFailure::DuplicateTransaction);
    } else if (question) {
        listener->OnPurchaseFailed(productId, PurchaseFailure::ExistingPurchasePending);
    } else {
        // Set before the sheet is shown, so that Question() already has it while `ask` runs.
        question = PurchaseQuestion{productId, product->localizedPrice};
        ask(*question);
    }
}

void LocalPurchases::Approve() {
    if (!question) return;
    // Taking the question out first makes a second answer do nothing and lets the next purchase be
    // asked.
    const std::string productId = std::exchange(question, std::nullopt)->productId;
    if (dismiss) dismiss();
    const std::string transactionId = Crypto::ToHex(Crypto::SecureRandom(kTransactionBytes));
    const PurchaseRecord purchase{productId, transactionId, MakeReceipt(productId, transactionId)};
    // Paid: from here on the purchase survives a kill until it is delivered.
    std::vector<PurchaseRecord> unfinished = Unfinished();
    unfinished.push_back(purchase);
    StoreUnfinished(unfinished);
    // Consumable products and subscriptions are not recorded as owned, so they can be bought
    // again.
    if (const ListedProduct* product = Product(productId);
        product && product->definition.type == ProductType::NonConsumable) {
        std::vector<std::string> owned = Owned();
        owned.push_back(productId);
        Prefs().SetString(kOwnedKey, JsonText(owned));
        // Refreshes the flag at once: InitiatePurchase refuses the product from now on, even
        // before the delivery.
        MarkOwned();
    }
    // Comes after both lists are set and before the delivery is scheduled, so the payment and the
    // ownership are saved together.
    Prefs().Save();
    // The purchase is captured by value, as the local one is gone when the task runs. If the owner
    // goes first, the delivery is skipped and the stored entry waits for the next initialisation.
    Service<Scheduler>().After(kProcessingSeconds,
                               {&listener->Owner(), [this, purchase] { Deliver(purchase); }});
}

// Nothing has been stored for an open question, so there is nothing to undo.
void LocalPurchases::Decline() {
    if (!question) return;
    const std::string productId = std::exchange(question, std::nullopt)->productId;
    if (dismiss) dismiss();
    if (listener) listener->OnPurchaseFailed(productId, PurchaseFailure::UserCancelled);
}

// With the answer Pending the entry stays stored, and the listener can be given the same
// transaction again after a later initialisation.
void LocalPurchases::Deliver(const PurchaseRecord& purchase) {
    if (listener && listener->ProcessPurchase(purchase) == PurchaseListener::Answer::Complete)
        ConfirmPendingPurchase(purchase.transactionId);
}

void LocalPurchases::DeliverUnfinished() {
    // The loop runs over its own copy of the list, so Deliver may rewrite the stored one
    // meanwhile.
    for (const PurchaseRecord& purchase : Unfinished()) {
        Log::Info("A purchase of {} was paid and not delivered; delivering it now", purchase.productId);
        Deliver(purchase);
    }
}

// An unknown transaction changes nothing. Unlike Approve this does not call Save, as the removal
// belongs in one save with the game's credit.
void LocalPurchases::ConfirmPendingPurchase(const std::string& transactionId) {
    std::vector<PurchaseRecord> unfinished = Unfinished();
    if (std::erase_if(unfinished, [&](const auto& p) { return p.transactionId == transactionId; }) > 0)
        StoreUnfinished(unfinished);
}

// Reads the list afresh from the preferences at each call. Entries that are no valid receipt are
// left out, and the next StoreUnfinished then drops them for good.
std::vector<PurchaseRecord> LocalPurchases::Unfinished() {
    std::vector<PurchaseRecord> purchases;
    const Json list = ParseJson(Prefs().GetString(kUnfinishedKey)).value_or(Json::array());
    if (!list.is_array()) return purchases;
    for (const Json& receipt : list) {
        if (!receipt.is_string()) continue;
        if (auto purchase = ReadReceipt(receipt.get<std::string>()))
            purchases.push_back(std::move(*purchase));
    }
    return purchases;
}

// Touches ownership alone; a purchase still waiting for delivery stays on its list.
void LocalPurchases::Revoke(const std::string& productId) {
    std::vector<std::string> owned = Owned();
    if (std::erase(owned, productId) == 0) return;
    Prefs().SetString(kOwnedKey, JsonText(owned));
    MarkOwned();
}

std::vector<std::string> LocalPurchases::Owned() {
    std::vector<std::string> owned;
    const Json list = ParseJson(Prefs().GetString(kOwnedKey)).value_or(Json::array());
    if (!list.is_array()) return owned;
    for (const Json& productId : list) {
        if (productId.is_string()) owned.push_back(productId.get<std::string>());
    }
    return owned;
}

// Assigns the flag either way, so it also clears it after Revoke. A stored id counts only while
// the product is defined as non-consumable.
void LocalPurchases::MarkOwned() {
    const std::vector<std::string> owned = Owned();
    for (ListedProduct& product : products) {
        product.hasReceipt = product.definition.type == ProductType::NonConsumable &&
                             std::ranges::find(owned, product.definition.id) != owned.end();
    }
}

void LocalPurchases::StoreUnfinished(const std::vector<PurchaseRecord>& purchases) {
    Json list = Json::array();
    // The receipt is enough, since ReadReceipt rebuilds the whole record from it.
    for (const PurchaseRecord& purchase : purchases) list.push_back(purchase.receipt);
    Prefs().SetString(kUnfinishedKey, JsonText(list));
}

}  // namespace Tarvelo
