// Celebrates a new level.
// PENDING: the popup
#pragma once

#include "engine/core/Component.h"

namespace Tarvelo {

class LevelUpPopUp final : public Component {
public:
    // Raised when it closes, with the level stored as PreLevel.
    static inline Event<> levelUpPopupEvent;
};

}  // namespace Tarvelo
