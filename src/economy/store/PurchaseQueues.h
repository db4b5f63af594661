// The purchases and promoted installs that the server has not confirmed yet. Update... sends what a queue
// holds, and ...CallBack reads the server's acknowledgement.
// PENDING: the queues
#pragma once

#include <string>

namespace Tarvelo {

struct StoreCoinsPurchaseProcessToServer {
    static void UpdateIAPCoinsPurchase() {}
};

struct StoreGemsPurchaseProcessToServer {
    static void UpdateIAPGemsPurchase() {}
};

struct StoreOffersPurchaseProcessToServer {
    static void UpdateIAPOffersPurchase() {}
};

struct StoreBuddiesPurchaseProcessToServer {
    static void UpdateIAPBuddiesPurchase() {}
};

struct StoreSpinPackPurchaseProcessToServer {
    static void UpdateIAPSpinPackPurchase() {}
};

struct StoreNoAdsPurchaseProcessToServer {
    static void setNoAdsIAPInQueue(const std::string& /*transactionID*/, const std::string& /*productId*/) {}
    static void UpdateIAPNoAdsPurchase() {}
    static void UpdateIAPNoAdsPurchaseCallBack(const std::string& /*response*/) {}
};

struct StoreVideoPackPurchaseProcessToServer {
    static void setVideoPackIAPInQueue(const std::string& /*transactionID*/,
                                       const std::string& /*productId*/) {}
    static void UpdateIAPVideoPackPurchase() {}
    static void UpdateIAPVideoPackPurchaseCallBack(const std::string& /*response*/) {}
};

struct PromoAppProcessToServer {
    static void UpdatePromoAppCallBack(const std::string& /*response*/) {}
};

}  // namespace Tarvelo
