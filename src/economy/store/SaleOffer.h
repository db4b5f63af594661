// A tile of the store's offers tab: an offer of the static game data with its amounts, its discount, the
// full price and the offer price, and the time left. Buying credits its gems and coins at once and queues
// the confirmation (InAppManager::Deliver). One countdown, stored under "offerTimerId", serves every tile; an
// ended offer stays buyable.
#pragma once

#include "data/static/StaticGameData.h"
#include "economy/store/InAppManager.h"

namespace Tarvelo {

class DeviceTimer;

class SaleOffer final : public Component {
public:
    static constexpr const char* kOfferTimerId = "offerTimerId";

    void SetOfferData(const StoreProduct& offer);
    // Starts the shared countdown with `seconds`, or resumes a stored one when `seconds` is 0; a stored end
    // is kept across restarts.
    static void InitTimer(DeviceTimer& timer, int seconds);
    // "Ends in" with the countdown's time left, for each tile below `tiles`.
    static void UpdateTimerTexts(const DeviceTimer& timer, Node& tiles);

private:
    void OnCreate() override;
    void OnClickBuy();
    void OnPurchased(const PurchaseRecord* purchase);

    StoreProduct product;
};

}  // namespace Tarvelo
