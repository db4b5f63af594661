// The one way to the purchase service: it loads the catalogue, starts purchases for the store screens,
// supplies prices and applies the server's corrections ("iapStatusChange").
//
// A screen that buys passes a callback, which is called once with the purchase, or with nothing when the
// purchase was refused before it started; one callback waits for each product. The callback credits the
// purchase with Deliver, which queues its confirmation too (PurchaseQueues.h). A purchase that arrives with
// no callback waiting (one paid before a restart, or whose screen has gone) is delivered by its category.
#pragma once

#include <map>
#include <optional>

#include "data/local/LocalRecords.h"
#include "data/static/StaticGameData.h"
#include "engine/base/Record.h"
#include "engine/core/Component.h"
#include "engine/devices/Purchases.h"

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
enum class InAppStatus {
    Pending = 0,
    Success = 1,
    SuccessWithoutRefund = 2,
    Failed = 3,
    CancelledOrRefund = 4,
    Invalid = 5
};

// A product sold for real money.
struct LiveProductInfo {
    int productType = 0;
    LiveItemsCategory itemCategory = LiveItemsCategory::DIAMOND;
    std::string productId;
    std::string displayName;
    int purchaseReward = 0;
    RECORD(productType, itemCategory, productId, displayName, purchaseReward)
};
struct LiveInventoryFile {
    std::vector<LiveProductInfo> liveInventory;
    RECORD(liveInventory)
};

// A pack bought with gems.
struct CoinsEnergyProductInfo {
    LocalItemsCategory itemCategory = LocalItemsCategory::GOLD;
    LocalItemsBuyCurrency buyCurrency = LocalItemsBuyCurrency::DIAMOND;
    std::string productId;
    std::string displayName;
    int purchasePrice = 0;
    int unlockAtLevel = 0;
    int rewardValue = 0;
    RECORD(itemCategory, buyCurrency, productId, displayName, purchasePrice, unlockAtLevel, rewardValue)
};
struct CoinEnergyInventryFile {
    std::vector<CoinsEnergyProductInfo> coinEnergyInventry;
    RECORD(coinEnergyInventry)
};

// The server's word on a purchase that it had left open. An empty text or -1 means "unchanged".
struct ValidationFailedData {
    std::string productId;
    std::string nTotalChips;
    std::string nTotalGems;
    std::string iMaxBuddyCount;
    int eNoAds = -1;
    int eVideoPack = -1;
    int eSpinPack = -1;
    std::vector<int> aCollectedThemes;
    std::vector<int> aPaidThemes;
    int nextMission = -1;
    int nFamePoints = -1;
    RECORD(productId, nTotalChips, nTotalGems, iMaxBuddyCount, eNoAds, eVideoPack, eSpinPack,
           aCollectedThemes, aPaidThemes, nextMission, nFamePoints)
};
struct ValidationFailed {
    // An InAppStatus number, in text form.
    std::string status;
    std::string txnId;
    ValidationFailedData data;
    RECORD(status, txnId, data)
};

// Nothing when the purchase was refused before it started.
using IAPPurchaseSucced = Callback<const PurchaseRecord*>;

class InAppManager final : public Component, public PurchaseListener {
public:
    // The ad-free product.
    static constexpr const char* kNoAdsProductId = "com.brimvale.noads";
    // The price of a product that the service has not listed (yet).
    static constexpr const char* kLoadingPrice = "Loading..";
    // After an "iapStatusChange", before it is applied.
    static constexpr double kStatusDelaySeconds = 3;

    static inline Event<> onValidationFailed;

    std::vector<LiveProductInfo> liveInventory;
    std::vector<CoinsEnergyProductInfo> coinEnergyInventry;
    bool isIAPInitialize = false;
    // The last purchase that the server refused.
    ValidationFailed validationFailed;
    // A purchase could not be validated, and the player has not been told yet.
    bool validationFailedBool = false;

    void BuyProduct(const std::string& productId, IAPPurchaseSucced del);
    std::string GetLiveIAPPrize(const std::string& productId) const;
    // A non-consumable product that the service holds a receipt for, or the ad-free one that the profile
    // has: no button sells it again.
    bool IsOwned(const std::string& productId) const;
    // Called once, when the service is ready; at once when it is ready already.
    void AddInApInitialisedDelegate(Callback<> del);
    // The server's word on a purchase that it had left open, applied 3 seconds later.
    void UpdateStatus(const std::string& jsonData);
    void RestoreProduct() {}
    void BrowseProduct() const;

    // The catalogue's product of that id.
    const LiveProductInfo* Find(const std::string& productId) const;
    // Credits a purchase by its category and queues its confirmation with the server.
    void Deliver(const LiveProductInfo& product, const PurchaseRecord& purchase);

private:
    void OnCreate() override;

    Object& Owner() override { return *this; }
    void OnInitialized() override;
    void OnInitializeFailed(InitializationFailure reason) override;
    Answer ProcessPurchase(const PurchaseRecord& purchase) override;
    void OnPurchaseFailed(const std::string& productId, PurchaseFailure reason) override;

    void Refuse(float toastSeconds);
    void ApplyStatus();

    // One a product, until its purchase ends.
    std::map<std::string, IAPPurchaseSucced> iapPurchaseSucceded;
    Event<> iapInitialized;
    CallHandle statusCall;
};

// What the offer credits, {gems, coins}, summed by the kind that `item` names beside each count.
std::pair<int, int> OfferAmounts(const StoreProduct& offer);
// The same for the offer of that id in the static game data.
std::pair<int, int> OfferAmounts(const std::string& productId);

}  // namespace Tarvelo
