// Books what the game has bought: POST /api/v1/iap/purchase with a receipt, and the socket events
// "inAppNoAds" and "inAppVideoPack". Each transaction is booked once. A repeat of coins, gems or buddy
// slots is answered 417; of an offer or a spin pack, whose queues take only 200, with 200 and the same
// totals. After a booking the account's "userData" is pushed, which brings the totals to the game.
//
// Receipts are those of the game's local test store. Refund() reverts a booking and tells the game with
// "iapStatusChange", as a store's refund notice would.
#pragma once

#include "server/accounts/Profiles.h"

namespace Tarvelo::StandIn {

class Purchases {
public:
    static constexpr int kDuplicate = 417;

    Purchases(Context& server, Profiles& profiles, const Json& staticData);

    // False when the transaction was never booked or was refunded already.
    bool Refund(const std::string& accountId, const std::string& transactionId);

private:
    struct Product {
        int itemCategory = 0;
        std::string productId;
        int purchaseReward = 0;
        RECORD(itemCategory, productId, purchaseReward)
    };

    HttpResponse Confirm(const Request& request);
    void OnSocketOrder(int itemCategory, const SocketEvent& event);
    void OnInstalledOtherGame(const SocketEvent& event);
    const Product* Find(const std::string& productId) const;
    bool IsBooked(const std::string& transactionId) const;
    void Book(const std::string& accountId, const std::string& transactionId, const Product& product,
              int sign);
    Json Totals(const std::string& accountId) const;

    Context& server;
    Profiles& profiles;
    const Json& staticData;
    std::vector<Product> catalogue;
};

}  // namespace Tarvelo::StandIn
