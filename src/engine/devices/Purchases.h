// The in-app purchase service. The game asks for products, and the service tells its listener when it is
// ready, when a purchase is paid and when one failed. A paid purchase stays unfinished until the listener
// answers that it has been delivered, and an unfinished one is handed over again at the next start, so that
// a purchase is never paid and lost.
//
// The local service sells nothing for money: it shows a sheet, marked as a test purchase, that the player
// confirms or cancels with the remote. Its unfinished purchases are kept in the preferences, which the game
// also credits into, so a kill leaves either both the payment and its credit or neither. As a store does,
// it sells a non-consumable product once: from its payment on, the product is owned and refused again.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"

namespace Tarvelo {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

struct ListedProduct {
    ProductDefinition definition;
    std::string localizedPrice;
    std::string title;
    std::string description;
    bool availableToPurchase = true;
    // A non-consumable product that the player owns.
    bool hasReceipt = false;
};

struct PurchaseRecord {
    std::string productId;
    // Unique over every device and run.
    std::string transactionId;
    // What the game server checks; it names the product and the transaction.
    std::string receipt;
};

enum class InitializationFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailure {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    UserCancelled,
    // A non-consumable product that the player owns already.
    DuplicateTransaction
};

const char* NameOf(InitializationFailure reason);
const char* NameOf(PurchaseFailure reason);

class PurchaseListener {
public:
    enum class Answer { Complete, Pending };

    virtual ~PurchaseListener() = default;
    // The service's answers are skipped once this has gone.
    virtual Object& Owner() = 0;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailure reason) = 0;
    // Complete once the purchase has been delivered; Pending leaves it unfinished.
    virtual Answer ProcessPurchase(const PurchaseRecord& purchase) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailure reason) = 0;
};

class PurchaseService {
public:
    virtual ~PurchaseService() = default;

    // The answer comes later, on the main thread. The listener must outlive the service's use of it.
    virtual void Initialize(std::vector<ProductDefinition> products, PurchaseListener* listener) = 0;
    // Nothing before initialisation or for a product that the service does not sell.
    virtual const ListedProduct* Product(const std::string& productId) const = 0;
    virtual const std::vector<ListedProduct>& Products() const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Finishes a purchase that the listener had left pending.
    virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
    // A purchase of this product was taken back, as the game server reports of a refund: a non-consumable
    // product is for sale again.
    virtual void Revoke(const std::string& productId) = 0;
};

// The buyer's side of the local service's sheet.
struct PurchaseQuestion {
    std::string productId;
    std::string price;
};

class LocalPurchases final : public PurchaseService {
public:
    // The preference that holds the purchases paid and not yet delivered.
    static constexpr const char* kUnfinishedKey = "LocalPurchases.Unfinished";
    // The preference that lists the non-consumable products paid for.
    static constexpr const char* kOwnedKey = "LocalPurchases.Owned";
    // The built-in price list: {"prices": {"product id": "price text"}}.
    static constexpr const char* kPriceList = "data/InventoryData/LocalPrices.json";

    // A paid purchase is delivered after this many seconds, as a store takes a moment to process it.
    static constexpr double kProcessingSeconds = 1.5;

    // Whether the service can be reached; a failed initialisation is reported when it cannot.
    bool isAvailable = true;
    // Shows the sheet. Unset, every purchase fails as unavailable.
    std::function<void(const PurchaseQuestion&)> ask;
    // Hides it, after the answer.
    std::function<void()> dismiss;

    void Initialize(std::vector<ProductDefinition> products, PurchaseListener* listener) override;
    const ListedProduct* Product(const std::string& productId) const override;
    const std::vector<ListedProduct>& Products() const override { return products; }
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& transactionId) override;
    void Revoke(const std::string& productId) override;

    // The buyer's answer to the sheet.
    void Approve();
    void Decline();
    const std::optional<PurchaseQuestion>& Question() const { return question; }

    // For the service and its tests: the receipt of a local purchase, and the check of one.
    static std::string MakeReceipt(const std::string& productId, const std::string& transactionId);
    static std::optional<PurchaseRecord> ReadReceipt(const std::string& receipt);

private:
    void Deliver(const PurchaseRecord& purchase);
    void DeliverUnfinished();
    static std::vector<PurchaseRecord> Unfinished();
    static void StoreUnfinished(const std::vector<PurchaseRecord>& purchases);
    static std::vector<std::string> Owned();
    // Marks the products that are owned, as stored.
    void MarkOwned();

    PurchaseListener* listener = nullptr;
    std::vector<ListedProduct> products;
    std::optional<PurchaseQuestion> question;
    bool isInitialized = false;
};

}  // namespace Tarvelo
