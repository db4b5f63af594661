// Hands out the daily bonus.
// PENDING: the popup
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class DailyRewardPopup final : public Component {
public:
    // Raised when it closes, with the profile's bonus emptied.
    static inline Event<> dailyRewardPopupEvent;
};

}  // namespace Tarvelo
