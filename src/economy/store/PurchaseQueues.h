// The purchases and promoted installs that the server has not confirmed yet. A purchase is written to its
// queue, in the preferences, before anything is sent, and leaves only when the server has answered for it,
// so one made offline or lost with a request or a closed game is confirmed later.
//
// The seven queues are one mechanism: each is a set of parallel columns, one stored text each, holding a
// JSON array of strings; entry i is element i of every column, and the transaction id (the first column) is
// its key. Update... sends one confirmation per entry; an answer removes the entry that it answers.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/prefs/Pref.h"

namespace Tarvelo {

struct HttpReply;

// The stored keys, one text each.
namespace IAPStoreConstants {
inline constexpr TextPref ChipsTransactionIDToAdd{"ChipsTransactionIDToAdd"};
inline constexpr TextPref ChipsReceiptToAdd{"ChipsReceiptToAdd"};
inline constexpr TextPref ChipsProductIDToAdd{"ChipsProductIDToAdd"};
inline constexpr TextPref PurchasedChipsToAdd{"PurchasedChipsToAdd"};
inline constexpr TextPref GemsTransactionIDToAdd{"GemsTransactionIDToAdd"};
inline constexpr TextPref GemsReceiptToAdd{"GemsReceiptToAdd"};
inline constexpr TextPref GemsProductIDToAdd{"GemsProductIDToAdd"};
inline constexpr TextPref PurchasedGemsToAdd{"PurchasedGemsToAdd"};
inline constexpr TextPref BuddiesTransactionIDToAdd{"BuddiesTransactionIDToAdd"};
inline constexpr TextPref BuddiesReceiptToAdd{"BuddiesReceiptToAdd"};
inline constexpr TextPref BuddiesProductIDToAdd{"BuddiesProductIDToAdd"};
inline constexpr TextPref PurchasedBuddiesToAdd{"PurchasedBuddiesToAdd"};
inline constexpr TextPref OffersTransactionIDToAdd{"OffersTransactionIDToAdd"};
inline constexpr TextPref OffersReceiptToAdd{"OffersReceiptToAdd"};
inline constexpr TextPref OffersProductIDToAdd{"OffersProductIDToAdd"};
inline constexpr TextPref PurchasedOfferGemsToAdd{"PurchasedOfferGemsToAdd"};
inline constexpr TextPref PurchasedOfferChipsToAdd{"PurchasedOfferChipsToAdd"};
inline constexpr TextPref SpinPackTransactionIDToAdd{"SpinPackTransactionIDToAdd"};
inline constexpr TextPref SpinReceiptToAdd{"SpinReceiptToAdd"};
inline constexpr TextPref SpinPackProductIDToAdd{"SpinPackProductIDToAdd"};
inline constexpr TextPref NoAdsTransactionIDToAdd{"NoAdsTransactionIDToAdd"};
inline constexpr TextPref NoAdsProductIDToAdd{"NoAdsProductIDToAdd"};
inline constexpr TextPref VideoPackTransactionIDToAdd{"VideoPackTransactionIDToAdd"};
inline constexpr TextPref VideoPackProductIDToAdd{"VideoPackProductIDToAdd"};
inline constexpr TextPref PromoGameIDToAdd{"PromoGameIDToAdd"};
inline constexpr TextPref PromoPackageNameToAdd{"PromoPackageNameToAdd"};
inline constexpr TextPref PromoRewardToAdd{"PromoRewardToAdd"};
inline constexpr TextPref LastTimeGameInstallClicked{"LastTimeGameInstallClicked"};
}  // namespace IAPStoreConstants

// One queue. Requests confirm the receipt over POST /iap/purchase; the socket queues emit their event with
// {sOrderId, sIAPPack, _userId} and read the acknowledgement.
class ConfirmationQueue {
public:
    enum class Transport { Request, Socket };

    struct Kind {
        const char* name;
        // The transaction id first. For a request queue the receipt second and the product id third, for a
        // socket queue the product id second.
        std::vector<TextPref> columns;
        Transport transport = Transport::Request;
        const char* socketEvent = "";
        // 417 is the server's answer for an order that it has already booked.
        bool acceptsDuplicate = true;
    };

    explicit ConfirmationQueue(Kind kind) : kind(std::move(kind)) {}

    // Appends one entry, given column by column; an id that is queued already is not added again.
    void Enqueue(const std::vector<std::string>& values) const;
    void Flush() const;
    // Removes every entry of the id.
    void Remove(const std::string& transactionId) const;
    // A socket acknowledgement: {"status": 200, "sOrderId": ...}.
    void OnAcknowledged(const std::string& response) const;

    // Entry by entry, column by column.
    std::vector<std::vector<std::string>> Entries() const;
    const Kind& KindOf() const { return kind; }

    // How a column is stored: "[ ", the quoted elements separated by ", ", then " ]".
    static std::string WriteColumn(std::span<const std::string> elements);
    static std::vector<std::string> ReadColumn(const std::string& text);

private:
    void Store(const std::vector<std::vector<std::string>>& entries) const;
    void OnAnswered(const std::string& transactionId, const HttpReply& reply) const;
    // The server has refused the confirmation, and has not booked the purchase that the wallet shows.
    void KeepRefused(const std::string& transactionId) const;

    Kind kind;
};

const ConfirmationQueue& CoinsQueue();
const ConfirmationQueue& GemsQueue();
const ConfirmationQueue& BuddiesQueue();
const ConfirmationQueue& OffersQueue();
const ConfirmationQueue& SpinPackQueue();
const ConfirmationQueue& NoAdsQueue();
const ConfirmationQueue& VideoPackQueue();

// The names that the rest of the game calls.

struct StoreCoinsPurchaseProcessToServer {
    static void setCoinsIAPInQueue(const std::string& transactionID, const std::string& productId,
                                   int purchaseReward, const std::string& receipt);
    static void UpdateIAPCoinsPurchase() { CoinsQueue().Flush(); }
    static void getCoinsIAPOutOfQueue(const std::string& transactionID) {
        CoinsQueue().Remove(transactionID);
    }
};

struct StoreGemsPurchaseProcessToServer {
    static void setGemsIAPInQueue(const std::string& transactionID, const std::string& productId,
                                  int purchaseReward, const std::string& receipt);
    static void UpdateIAPGemsPurchase() { GemsQueue().Flush(); }
    static void getGemsIAPOutOfQueue(const std::string& transactionID) { GemsQueue().Remove(transactionID); }
};

struct StoreBuddiesPurchaseProcessToServer {
    static void setBuddiesIAPInQueue(const std::string& transactionID, const std::string& productId,
                                     int purchaseReward, const std::string& receipt);
    static void UpdateIAPBuddiesPurchase() { BuddiesQueue().Flush(); }
    static void getBuddiesIAPOutOfQueue(const std::string& transactionID) {
        BuddiesQueue().Remove(transactionID);
    }
};

struct StoreOffersPurchaseProcessToServer {
    static void setOffersIAPInQueue(const std::string& transactionID, const std::string& productId,
                                    const std::string& receipt, int gemsPurchaseReward,
                                    int coinsPurchaseReward);
    static void UpdateIAPOffersPurchase() { OffersQueue().Flush(); }
    static void getOffersIAPOutOfQueue(const std::string& transactionID) {
        OffersQueue().Remove(transactionID);
    }
};

struct StoreSpinPackPurchaseProcessToServer {
    static void setSpinPackIAPInQueue(const std::string& transactionID, const std::string& productId,
                                      const std::string& receipt);
    static void UpdateIAPSpinPackPurchase() { SpinPackQueue().Flush(); }
    static void getSpinPackIAPOutOfQueue(const std::string& transactionID) {
        SpinPackQueue().Remove(transactionID);
    }
};

struct StoreNoAdsPurchaseProcessToServer {
    static void setNoAdsIAPInQueue(const std::string& transactionID, const std::string& productId);
    static void UpdateIAPNoAdsPurchase() { NoAdsQueue().Flush(); }
    static void UpdateIAPNoAdsPurchaseCallBack(const std::string& response) {
        NoAdsQueue().OnAcknowledged(response);
    }
    static void getNoAdsIAPOutOfQueue(const std::string& transactionID) {
        NoAdsQueue().Remove(transactionID);
    }
};

struct StoreVideoPackPurchaseProcessToServer {
    static void setVideoPackIAPInQueue(const std::string& transactionID, const std::string& productId);
    static void UpdateIAPVideoPackPurchase() { VideoPackQueue().Flush(); }
    static void UpdateIAPVideoPackPurchaseCallBack(const std::string& response) {
        VideoPackQueue().OnAcknowledged(response);
    }
    static void getVideoPackIAPOutOfQueue(const std::string& transactionID) {
        VideoPackQueue().Remove(transactionID);
    }
};

// The claims of promoted installs: game id, package, reward and click time. They are reported once the game
// is found installed (InstallAndEarn.h), and an acknowledgement removes its claim.
const ConfirmationQueue& PromoClaims();

struct PromoAppProcessToServer {
    static void setPromoAppsInQueue(const std::string& gameID, const std::string& packageName, int reward);
    static void getPromoAppsOutOfQueue(const std::string& nGameID);
    static bool IsGameInstalled(const std::string& pkg);
    static void UpdatePromoAppInstallOnServer(const std::string& gameID, int chips);
    // Adds the acknowledgement's nTotalChips, which the server sends as 0: the reward is credited as pending
    // coins when the install is found.
    static void UpdatePromoAppCallBack(const std::string& response);
};

}  // namespace Tarvelo
