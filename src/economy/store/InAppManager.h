// The store catalogue and the purchase calls.
// PENDING: all of it
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

// What a product grants.
enum class LiveItemsCategory {
    DIAMOND = 0,
    GOLD = 1,
    BUDDIES_SLOT = 2,
    REMOVE_ADD = 3,
    SPINPACK = 4,
    VIDEO_PACK = 5,
    OFFER = 6
};

// A product sold for real money.
struct LiveProductInfo {
    int productType = 0;
    LiveItemsCategory itemCategory = LiveItemsCategory::DIAMOND;
    std::string productId;
    std::string displayName;
    int purchaseReward = 0;
};

// A completed purchase, as the purchase service reports it.
struct PurchaseRecord {
    std::string productId;
    std::string transactionId;
    std::string receipt;
};

// Nothing when the purchase was refused before it started.
using IAPPurchaseSucced = Callback<const PurchaseRecord*>;

class InAppManager final : public Component {
public:
    struct ValidationFailed {
        // A number in text form.
        std::string status;
    };

    static inline Event<> onValidationFailed;

    std::vector<LiveProductInfo> liveInventory;
    bool isIAPInitialize = false;
    // The last purchase that the server refused.
    ValidationFailed validationFailed;
    // A purchase could not be validated, and the player has not been told yet.
    bool validationFailedBool = false;

    // The server's word on a purchase that it had left open.
    void UpdateStatus(const std::string& /*jsonData*/) {}
    // PENDING: the purchase service; until then every purchase is refused before it starts
    void BuyProduct(const std::string& /*productId*/, const IAPPurchaseSucced& del) { del(nullptr); }
    std::string GetLiveIAPPrize(const std::string& /*productId*/) const { return "Loading.."; }
};

}  // namespace Tarvelo
