// Asks the player to rate the game, in both scenes. The main menus decide when.
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class RateUsPopup final : public Component {
public:
    // Raised once, as the popup begins to close.
    static inline Event<> rateUsClosedEvent;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnClickRateUs();
    void OnClickLater();
};

}  // namespace Tarvelo
