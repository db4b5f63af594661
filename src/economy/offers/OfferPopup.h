// Two popups of the Ludo scene that belong to the sale offers: OfferPopup announces an offer with its
// title, its values and the time left, MerchandisePopup points to the merchandise shop. Nothing in the game
// opens them yet, and their buttons have no effect: buying goes through the store's offers tab.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class OfferPopup final : public Component {
public:
    void OnClickBuy() {}
    void OnClickClose() {}

private:
    void OnCreate() override;
};

class MerchandisePopup final : public Component {
public:
    void OnClickBuy() {}

private:
    void OnCreate() override;
};

}  // namespace Tarvelo
