// Two ways to be rid of the advertisements: buy the ad-free product, for good, or watch one video, which
// turns them off until the game ends. Rewarded videos stay in both cases. Both main menus open it.
#pragma once

#include "ads/AdController.h"
#include "economy/store/InAppManager.h"

namespace Tarvelo {

class PurchaseAdsPopup final : public Component {
public:
    void OnClickBack();
    void OnClickBuy();
    void WatchVideo();
    void WatchVideoRetry();
    void AdCallbackHandler(AdStatus status);
    void SetData(const LiveProductInfo& product);

    // The ad-free product of the live catalogue; no id while the catalogue has none.
    LiveProductInfo productInfo;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPurchased(const PurchaseRecord* purchase);
    void GoBackQuietly();
    void ShowPriceIfNotOwned();
};

}  // namespace Tarvelo
